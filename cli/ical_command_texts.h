#pragma once
// Usage and summary of the iCalendar commands, shared by the commands themselves (in zindor-ical,
// which links libical and, for CalDAV, Qt Network) and by zindor's entries that hand these calls
// over to it.
namespace cli {

struct CommandText {
    const char* name;
    const char* usage;
    const char* summary;
};

inline constexpr CommandText kIcsText{
    "ics", "ics [--von DATUM] [--bis DATUM] [--feiertage] [DATEI]",
    "Schreibt die Termine als iCalendar-Datei (.ics) in DATEI oder auf die Standardausgabe; Feiertage nur mit "
    "--feiertage."};

inline constexpr CommandText kIcsImportText{
    "ics-import", "ics-import [--von DATUM] [--bis DATUM] DATEI",
    "Trägt die Termine einer iCalendar-Datei (.ics) in zindor.txt ein (mit Rückgängig-Kopie und Sicherungskopie); "
    "jährliche und wöchentliche Serien als *-Zeile und Timer, andere Serien einzeln von --von bis --bis (Vorgabe: ab "
    "Serienbeginn bis Ende nächsten Jahres). Eine fehlerhafte Datei wird mit Zeilennummer gemeldet und nichts "
    "eingetragen."};

inline constexpr CommandText kCaldavSendenText{
    "caldav-senden",
    "caldav-senden URL [--benutzer NAME] [--von DATUM] [--bis DATUM] [--feiertage] [--anlegen] [--alle]",
    "Sendet die Termine in einen CalDAV-Kalender (ein Eintrag je Termin; Einträge gelöschter Zeilen werden "
    "entfernt). Passwort aus ZINDOR_CALDAV_PASSWORT oder per Frage im Terminal."};

}  // namespace cli
