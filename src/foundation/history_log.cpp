#include "foundation/history_log.h"

#include "foundation/text_routines.h"
#include "platform/one_based.h"

#include <charconv>
#include <cstddef>

std::string gHistoryList1;
std::string gHistoryList2;

namespace {

std::string& logOf(int list)
{
    return list == 1 ? gHistoryList1 : gHistoryList2;
}

// The 1-based position of the last "," before the final character of `log`, or 0.
int lastInnerComma(const std::string& log)
{
    if (log.size() < 2)
        return 0;
    const std::size_t found = log.rfind(',', log.size() - 2);
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

// How far the slots of a group are read: the counting reads a slot only when it starts before the
// group's last character, the test of the last group also when it starts on that character. The two
// differ only for a damaged group whose length is not a multiple of three.
enum class LastSlot { BeforeLastCharacter, OnLastCharacter };

// Calls `visit` with every three-character code of `group`, read from its start, until `visit` returns
// true. A slot that is not a number (a damaged log) is skipped rather than taken for a code.
template <typename Visit> bool anyCode(std::string_view group, LastSlot lastSlot, Visit visit)
{
    const std::size_t limit = lastSlot == LastSlot::OnLastCharacter ? group.size() : group.size() - 1;
    for (std::size_t start = 0; !group.empty() && start < limit; start += 3) {
        const std::string_view slot = group.substr(start, 3);
        int code = 0;
        const auto [end, error] = std::from_chars(slot.data(), slot.data() + slot.size(), code);
        if (error == std::errc() && end == slot.data() + slot.size() && visit(code))
            return true;
    }
    return false;
}

} // namespace

void fnHistoryAppend(int list, std::string_view group)
{
    std::string& log = logOf(list);
    log += group;
    log += ',';
}

void fnHistoryDropLast(int list)
{
    std::string& log = logOf(list);
    log = Copy(log, 1, lastInnerComma(log));
}

void fnHistoryDropSecondLast(int list)
{
    const std::string last = fnHistoryLastGroup(list);
    fnHistoryDropLast(list);
    fnHistoryDropLast(list);
    fnHistoryAppend(list, last);
}

std::string fnHistoryLastGroup(int list)
{
    const std::string& log = logOf(list);
    const int length = static_cast<int>(log.size());
    const int comma = lastInnerComma(log);
    if (comma > 0)
        return Copy(log, comma + 1, length - 1 - comma);
    if (CharAt(log, length) == ',')
        return Copy(log, 1, length - 1);
    return log;
}

void fnHistoryReplaceLast(int code)
{
    fnHistoryDropLast(1);
    fnHistoryAppend(1, fnZeroPad(code, 3));
}

bool fnHistoryLastHasCode(int list, int code)
{
    return anyCode(
        fnHistoryLastGroup(list), LastSlot::OnLastCharacter, [code](int found) { return found == code; });
}

int fnHistoryCountCode(int list, int code)
{
    const std::string& log = logOf(list);
    int count = 0;
    std::size_t start = 0;
    while (start <= log.size()) {
        const std::size_t comma = log.find(',', start);
        const std::size_t end = comma == std::string::npos ? log.size() : comma;
        anyCode(std::string_view(log).substr(start, end - start), LastSlot::BeforeLastCharacter,
            [&count, code](int found) {
                if (found == code)
                    ++count;
                return false;
            });
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return count;
}

std::string fnHistoryGet(int list)
{
    return logOf(list);
}

void fnHistorySet(int list, std::string_view text)
{
    logOf(list) = std::string(text);
}

void fnHistoryClear(int list)
{
    logOf(list).clear();
}

int fnHistoryLength(int list)
{
    return static_cast<int>(logOf(list).size());
}
