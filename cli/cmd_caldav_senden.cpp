// zindor caldav-senden URL [--benutzer NAME] [--von DATUM] [--bis DATUM] [--feiertage] [--anlegen]
// [--alle]: publishes the appointments into a CalDAV calendar. Every event is one resource named
// after its UID; events the calendar lacks are put, resources of ours whose lines are gone are
// deleted. The password comes from $ZINDOR_CALDAV_PASSWORT or is asked on the terminal.
#include <QCoreApplication>
#include <QUrl>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "cli/command.h"
#include "cli/ical_command_texts.h"
#include "cli/ical_export.h"
#include "cli/password_prompt.h"
#include "zudevav/icalendar/caldav_plan.h"
#include "zudevav/icalendar/ics_writer.h"
#include "zudevav/icalendar/qt/caldav_client.h"

namespace {

// Read only when the client asks for a password, so a run that needs no authentication never
// prompts; a password written into the URL is refused further down instead.
constexpr const char* kPasswordVariable = "ZINDOR_CALDAV_PASSWORT";

// Order of work: parse arguments, check the URL, build the event plan, list the calendar (creating
// it first on a 404 with --anlegen), then put and remove resources. Returns 0 on success,
// otherwise ctx.fail's code, or 1 when planFromArgs has already reported its own error.
int caldavSenden(cli::Context& ctx) {
    // `auto` copies the shared export lists, so adding benutzer, anlegen and alle here leaves the
    // lists of the other export commands unchanged.
    auto withValue = cli::kExportOptions;
    withValue.push_back("benutzer");
    auto flags = cli::kExportFlags;
    flags.push_back("anlegen");
    flags.push_back("alle");
    const auto args = cli::parseArgs(ctx.args, withValue, flags);
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (args.positional.size() != 1) {
        return ctx.fail(
            "Aufruf: zindor caldav-senden URL [--benutzer NAME] [--von DATUM] [--bis DATUM] "
            "[--feiertage] [--anlegen] [--alle]");
    }
    // StrictMode makes a malformed address fail isValid() rather than being quietly corrected.
    QUrl url(QString::fromStdString(args.positional[0]), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty()) {
        return ctx.fail("Keine gültige http- oder https-Adresse: " + args.positional[0]);
    }
    if (!url.password().isEmpty()) {
        return ctx.fail(std::string("Das Passwort gehört nicht in die Adresse: ") + kPasswordVariable +
                        " setzen oder bei der Frage eingeben.");
    }
    // The user name in the URL is the default, and --benutzer replaces it.
    QString user = url.userName();
    if (const auto it = args.options.find("benutzer"); it != args.options.end()) {
        user = QString::fromStdString(it->second);
    }
    // The user info is cleared so the collection URL carries no name; the user goes to the client
    // separately.
    url.setUserInfo(QString());

    const auto plan = cli::planFromArgs(ctx, args);
    if (!plan) {
        return 1;
    }

    // A QCoreApplication is made only when none exists yet; argc and argv are static because Qt
    // keeps referring to them for the application's lifetime.
    std::unique_ptr<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "zindor";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const std::string who = user.toStdString() + "@" + url.host().toStdString();
    // The client calls this lambda when it needs a password: the environment variable wins,
    // otherwise the terminal prompt; no typed answer gives nullopt.
    zudevav::ical::CalDavClient client(url, user, [who]() -> std::optional<QString> {
        if (const char* given = std::getenv(kPasswordVariable); given != nullptr) {
            return QString::fromUtf8(given);
        }
        const auto typed = cli::readPassword("Passwort für " + who + ": ");
        return typed ? std::optional<QString>(QString::fromStdString(*typed)) : std::nullopt;
    });

    std::vector<std::string> names;
    auto reply = client.list(names);
    // Only a 404 together with --anlegen creates the calendar, and the names are then listed
    // again. A failed create keeps its reply, and that reply's error is reported below.
    if (!reply.ok && reply.status == 404 && args.options.count("anlegen") != 0) {
        reply = client.create();
        if (reply.ok) {
            ctx.out << "Kalender angelegt: " << client.collection().toDisplayString().toStdString() << "\n";
            reply = client.list(names);
        }
    }
    if (!reply.ok) {
        if (reply.status == 404) {
            return ctx.fail("Kalender nicht gefunden: " + client.collection().toDisplayString().toStdString() +
                            " (mit --anlegen wird er angelegt).");
        }
        return ctx.fail(reply.error);
    }

    const bool all = args.options.count("alle") != 0;
    const auto publish = zudevav::ical::planPublish(plan->events, names, all);
    zudevav::ical::IcsWriter writer(ctx.clock.now());
    std::size_t done = 0;
    const std::size_t total = publish.put.size() + publish.remove.size();
    // Progress goes to stderr every 100 requests, never after the last one: with 250 requests it
    // is printed at 100 and 200.
    const auto progress = [&] {
        ++done;
        if (done % 100 == 0 && done < total) {
            ctx.err << "zindor: " << done << " von " << total << " gesendet ...\n";
        }
    };
    // The first failed request stops the run; the puts and removes already sent are not undone.
    for (const std::size_t i : publish.put) {
        const auto& event = plan->events[i];
        reply = client.put(zudevav::ical::resourceName(event.uid), writer.resource(event), !all);
        if (!reply.ok) {
            return ctx.fail(reply.error);
        }
        progress();
    }
    for (const auto& name : publish.remove) {
        reply = client.remove(name);
        if (!reply.ok) {
            return ctx.fail(reply.error);
        }
        progress();
    }
    ctx.out << publish.put.size() << " Termine gesendet, " << publish.remove.size() << " gelöscht, "
            << publish.unchanged << " unverändert.\n";
    return 0;
}

}  // namespace

ZINDOR_COMMAND(cli::kCaldavSendenText.name, cli::kCaldavSendenText.usage, cli::kCaldavSendenText.summary, caldavSenden);
