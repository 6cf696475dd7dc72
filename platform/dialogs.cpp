/*
 * Gives the answer of a message box's preselected button, and splits a "|"-separated filter string
 * into caption and pattern pairs. Both functions are pure and share no state.
 */
#include "platform/dialogs.h"

namespace platform {

Answer defaultAnswer(const MessageBox& box) {
    static const Answer ok[] = {Answer::OK};
    static const Answer okCancel[] = {Answer::OK, Answer::Cancel};
    static const Answer abortRetryIgnore[] = {Answer::Abort, Answer::Retry, Answer::Ignore};
    static const Answer yesNoCancel[] = {Answer::Yes, Answer::No, Answer::Cancel};
    static const Answer yesNo[] = {Answer::Yes, Answer::No};
    static const Answer retryCancel[] = {Answer::Retry, Answer::Cancel};
    // OK with a count of 1 is the starting value, so a button set the switch does not name still
    // answers OK.
    const Answer* list = ok;
    int count = 1;
    switch (box.buttons) {
        case Buttons::OK:
            break;
        case Buttons::OKCancel:
            list = okCancel;
            count = 2;
            break;
        case Buttons::AbortRetryIgnore:
            list = abortRetryIgnore;
            count = 3;
            break;
        case Buttons::YesNoCancel:
            list = yesNoCancel;
            count = 3;
            break;
        case Buttons::YesNo:
            list = yesNo;
            count = 2;
            break;
        case Buttons::RetryCancel:
            list = retryCancel;
            count = 2;
            break;
    }
    // A defaultButton outside 1..count falls back to the first button. YesNo with defaultButton 2
    // gives index 1, which is No; with 3 it gives index 0, which is Yes.
    const int index = box.defaultButton >= 1 && box.defaultButton <= count ? box.defaultButton - 1 : 0;
    return list[index];
}

std::vector<std::pair<std::string, std::string>> parseFilter(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // A trailing "|" ends the loop because start then equals the size, so "a|*.txt|" yields {a,
    // *.txt} with no empty last part. An empty filter yields no parts.
    while (start < filter.size()) {
        std::size_t bar = filter.find('|', start);
        if (bar == std::string::npos) {
            bar = filter.size();
        }
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> out;
    // Only whole pairs are kept, so an odd part left over, as in "a|*.txt|b", is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        out.emplace_back(parts[i], parts[i + 1]);
    }
    return out;
}

}  // namespace platform
