/*
 * As root only, sets QTWEBENGINE_DISABLE_SANDBOX to 1 unless that variable is already non-empty or
 * QTWEBENGINE_CHROMIUM_FLAGS contains --no-sandbox; for any other effective user the environment
 * stays untouched.
 */
#include "platform/program_environment.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace platform {

void prepareProgramEnvironment(uid_t effectiveUser) {
    if (effectiveUser != 0) {
        return;
    }
    const char* disabled = std::getenv("QTWEBENGINE_DISABLE_SANDBOX");
    const char* flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const bool switched = (disabled != nullptr && *disabled != '\0') ||
                          (flags != nullptr && std::string_view(flags).find("--no-sandbox") != std::string_view::npos);
    if (!switched) {
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    }
}

void prepareProgramEnvironment() {
    prepareProgramEnvironment(::geteuid());
}

}  // namespace platform
