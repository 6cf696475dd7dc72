#pragma once
// The last line of defence of every program's main: an exception that no step handled is reported
// in German and ends the run with exit code 1, instead of aborting with a core dump.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace common {

// The German report of the exception being handled ("Nicht genug Arbeitsspeicher", or
// "Unerwarteter Fehler: WHAT"); call only inside a catch block.
std::string currentExceptionText();

// Runs body and returns its result; when it throws, writes "PROGRAM: TEXT" to err and returns 1.
int runReportingErrors(std::string_view program, std::ostream& err, const std::function<int()>& body);

}  // namespace common
