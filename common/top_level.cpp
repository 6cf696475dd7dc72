/*
 * Turns an exception that escaped main's body into a German one-line report. runReportingErrors
 * catches anything body throws and prints it with currentExceptionText, which rethrows the active
 * exception to sort it by type.
 */
#include "common/top_level.h"

#include <exception>
#include <new>
#include <ostream>

namespace common {

std::string currentExceptionText() {
    try {
        // Rethrowing the exception in flight lets the catch clauses pick its type; bad_alloc is
        // caught before std::exception because it derives from it.
        throw;
    } catch (const std::bad_alloc&) {
        return "Nicht genug Arbeitsspeicher";
    } catch (const std::exception& e) {
        return std::string("Unerwarteter Fehler: ") + e.what();
    } catch (...) {
        return "Unerwarteter Fehler";
    }
}

int runReportingErrors(std::string_view program, std::ostream& err, const std::function<int()>& body) {
    try {
        return body();
    } catch (...) {
        err << program << ": " << currentExceptionText() << "\n";
        err.flush();
        return 1;
    }
}

}  // namespace common
