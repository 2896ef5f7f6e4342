/*
 * Turns the lines of one source file into catalogue entries, one entry being current at a time.
 * Each line is converted to Latin-1 and trimmed, then goes either to the header reader, which
 * appends an entry and makes it current, or to the setting reader, which checks the key and passes
 * the value on to the reader for its kind. A fault becomes a message and reading goes on, so one
 * run can report many. Nothing is checked across entries here: bases stay plain names and pile
 * lists keep their written length until fnResolveCatalogue applies them.
 */
#include "catalogue_compiler/catalogue_source.h"

#include "catalogue_compiler/source_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

namespace {

// Changes only a to z, so accented Latin-1 letters keep their bytes whatever the locale.
std::string upperAscii(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
        [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}

// The reading state of one source file.
class TSourceReader {
public:
    TSourceReader(std::string_view sourceName, const TParameterDictionary& dictionary,
        std::vector<TCatalogueEntry>& entries, std::vector<std::string>& errors)
        : mSourceName(sourceName)
        , mDictionary(dictionary)
        , mEntries(entries)
        , mErrors(errors)
    {
    }

    void readLine(int lineNumber, std::string_view rawLine);

private:
    std::string origin() const { return mSourceName + ":" + std::to_string(mLineNumber); }
    void fail(const std::string& problem) { mErrors.push_back(origin() + ": " + problem); }
    void failInEntry(const std::string& problem);
    // Needs mEntryIndex to be 0 or more. readLine turns settings away while there is no current
    // entry, so the setting readers can call this without a check.
    TCatalogueEntry& entry() { return mEntries[static_cast<std::size_t>(mEntryIndex)]; }

    void readHeader(std::string_view header);
    void readSetting(std::string_view key, std::string_view value);
    std::optional<int> readInteger(std::string_view key, std::string_view text);
    std::optional<bool> readSwitch(std::string_view key, std::string_view text);
    void readGroups(std::string_view text);
    void readHint(std::string_view keyTail, std::string_view value);
    void readParameter(std::string_view name, std::string_view text);

    std::string mSourceName;
    const TParameterDictionary& mDictionary;
    // May already hold the entries of other sources, and growth can move the elements, so the
    // current entry is kept as an index and not as a pointer.
    std::vector<TCatalogueEntry>& mEntries;
    std::vector<std::string>& mErrors;
    int mLineNumber = 0;
    int mEntryIndex = -1; // the entry being read in mEntries, -1 before the first header (or a bad one)
    bool mInBadEntry = false; // the last header could not be read
    std::set<std::string> mKeysSeen; // keys of the current entry, to refuse one given twice
};

void TSourceReader::failInEntry(const std::string& problem)
{
    fail(fnDescribeEntry(entry().IsTemplate, entry().Name) + ": " + problem);
}

void TSourceReader::readLine(int lineNumber, std::string_view rawLine)
{
    // Set before anything can fail, because origin() puts this number into messages and into the
    // origins of entries and settings.
    mLineNumber = lineNumber;
    // Conversion comes first so that one byte is one character from here on; the name length check
    // in readHeader counts on it.
    const auto latin1 = fnUtf8ToLatin1(rawLine);
    if (!latin1) {
        fail("the line is not UTF-8 text made of characters up to U+00FF");
        return;
    }
    const std::string line = fnTrimBlanks(*latin1);
    // Only a mark at the start makes a comment; a "#" further along stays part of the name or
    // value.
    if (line.empty() || line.starts_with('#') || line.starts_with(';'))
        return;
    if (line.starts_with('[')) {
        readHeader(line);
        return;
    }
    // The first "=" splits the line, so a value may contain more of them: "rules = a = b" gives
    // the value "a = b".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        fail("expected \"key = value\"");
        return;
    }
    if (mEntryIndex < 0) {
        // The settings under a header that could not be read were reported with the header.
        if (!mInBadEntry)
            fail("a setting before the first entry header");
        return;
    }
    readSetting(fnTrimBlanks(std::string_view(line).substr(0, equals)),
        fnTrimBlanks(std::string_view(line).substr(equals + 1)));
}

void TSourceReader::readHeader(std::string_view header)
{
    // The state is set to bad before any check, so each early return leaves no current entry and
    // readLine skips the settings below without further messages. Otherwise they would land in the
    // entry before.
    mEntryIndex = -1;
    mInBadEntry = true;
    mKeysSeen.clear();
    if (!header.ends_with(']')) {
        fail("an entry header ends with \"]\"");
        return;
    }
    // A header that gets here has both brackets, so its size is at least 2 and the subtraction
    // cannot wrap. "[game Two Packs]" splits at the first blank into the kind "game" and the name
    // "Two Packs".
    const std::string inside = fnTrimBlanks(header.substr(1, header.size() - 2));
    const std::size_t blank = inside.find(' ');
    const std::string kind = inside.substr(0, blank);
    const std::string name
        = blank == std::string::npos ? std::string() : fnTrimBlanks(inside.substr(blank + 1));
    if ((kind != "game" && kind != "template") || name.empty()) {
        fail("an entry header is \"[game <name>]\" or \"[template <name>]\"");
        return;
    }
    if (!fnIsReadableLatin1(name)) {
        fail("the name \"" + name + "\" holds a character that the catalogue cannot hold");
        return;
    }
    // Template names have no limit, since a template never becomes a catalogue row.
    if (kind == "game" && name.size() > static_cast<std::size_t>(kMaxGameNameLength)) {
        fail("the game name \"" + name + "\" is longer than 50 characters");
        return;
    }
    TCatalogueEntry added;
    added.IsTemplate = kind == "template";
    added.Name = name;
    added.Origin = origin();
    mEntries.push_back(std::move(added));
    mEntryIndex = static_cast<int>(mEntries.size()) - 1;
    mInBadEntry = false;
}

void TSourceReader::readSetting(std::string_view key, std::string_view value)
{
    // The key word is compared without regard to case; the rest of a hint key is a pile key, which the
    // program looks up in capitals.
    const std::size_t blank = key.find(' ');
    // "Hint f001" gives the word "hint" and the tail "f001". Only "hint" must have a tail; with
    // any other word a tail is refused.
    const std::string word = fnFoldCase(key.substr(0, blank));
    const std::string tail
        = blank == std::string_view::npos ? std::string() : fnTrimBlanks(key.substr(blank + 1));
    if (word == "hint" ? tail.empty() : !tail.empty()) {
        failInEntry("the key \"" + std::string(key) + "\" is not a key of an entry");
        return;
    }
    // "rules" is the one key an entry gives again and again: each line is a paragraph of the rules page.
    if (word != "rules" && !mKeysSeen.insert(upperAscii(word + " " + tail)).second) {
        failInEntry("\"" + std::string(key) + "\" is given twice");
        return;
    }
    if (value.empty()) {
        failInEntry("\"" + std::string(key) + "\" has no value");
        return;
    }
    const bool gameOnly = word == "id" || word == "new_game" || word == "groups" || word == "rules";
    if (gameOnly && entry().IsTemplate) {
        failInEntry("a template has no \"" + word + "\"; it belongs to a game alone");
        return;
    }
    if (word == "id") {
        entry().Id = readInteger(word, value);
    } else if (word == "type") {
        // An unreadable type leaves the field empty, so the resolver falls back to the type of a
        // base, if there is one.
        entry().TypeCode = readInteger(word, value);
    } else if (word == "base") {
        // Kept as text and not looked up, so a base may stand later in the file or in another
        // source.
        entry().Base = std::string(value);
    } else if (word == "wide_screen") {
        entry().NeedsWideScreen = readSwitch(word, value);
    } else if (word == "new_game") {
        entry().IsNew = readSwitch(word, value).value_or(false);
    } else if (word == "groups") {
        readGroups(value);
    } else if (word == "hint") {
        readHint(tail, value);
    } else if (word == "rules") {
        if (fnIsReadableLatin1(value))
            entry().Rules.emplace_back(value);
        else
            failInEntry("the rules text holds a character that the help page cannot hold");
    } else {
        // Any other word is taken for a parameter, so a misspelt keyword is reported as an unknown
        // parameter name.
        readParameter(word, value);
    }
}

std::optional<int> TSourceReader::readInteger(std::string_view key, std::string_view text)
{
    const auto value = fnParseInteger(text);
    // The range is checked before the cast to int; a number too large for int gets the same
    // message as text that is no number.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        failInEntry("\"" + std::string(key) + "\" is not a whole number: \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// Empty after a fault, which is not the same as "no": for wide_screen an empty value inherits from
// the base, while "no" overrides a base that says "yes".
std::optional<bool> TSourceReader::readSwitch(std::string_view key, std::string_view text)
{
    const std::string folded = fnFoldCase(text);
    if (folded == "yes")
        return true;
    if (folded == "no")
        return false;
    failInEntry("\"" + std::string(key) + "\" is yes or no, not \"" + std::string(text) + "\"");
    return std::nullopt;
}

void TSourceReader::readGroups(std::string_view text)
{
    for (const std::string& word : fnSplitTrimmed(fnFoldCase(text), ',')) {
        const auto found = std::find_if(kChooserGroups.begin(), kChooserGroups.end(),
            [&](const TChooserGroupInfo& group) { return group.Word == word; });
        if (found == kChooserGroups.end()) {
            failInEntry(
                "unknown chooser group \"" + word + "\" (the groups are selected, original, children)");
            // An unknown word drops only itself; the other groups of the line still count.
            continue;
        }
        // The position in kChooserGroups is what the entry stores, so "children, original,
        // children" becomes 2, 1, with the repeat dropped silently.
        const int index = static_cast<int>(found - kChooserGroups.begin());
        if (std::find(entry().ChooserGroups.begin(), entry().ChooserGroups.end(), index)
            == entry().ChooserGroups.end())
            entry().ChooserGroups.push_back(index);
    }
}

void TSourceReader::readHint(std::string_view keyTail, std::string_view value)
{
    const std::string key = upperAscii(keyTail);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool pileLetter = !key.empty() && std::string_view("FTRSW").find(key[0]) != std::string_view::npos;
    // The size is tested first, so the characters after it are read only when they exist. "T012"
    // is a text key and "TD05" a name key.
    const bool textKey = key.size() == 4 && isDigit(key[1]) && isDigit(key[2]) && isDigit(key[3]);
    const bool nameKey = key.size() == 4 && key[1] == 'D' && isDigit(key[2]) && isDigit(key[3]);
    if (!pileLetter || (!textKey && !nameKey)) {
        failInEntry("the hint key \"" + std::string(keyTail)
            + "\" is a pile letter (F, T, R, S, W) followed by three digits, or by \"D\" and two digits");
        return;
    }
    if (!fnIsReadableLatin1(value)) {
        failInEntry("the hint " + key + " holds a character that the hint file cannot hold");
        return;
    }
    if (nameKey) {
        // The program shows the text before the first comma as the pile's name and the two characters
        // after it as the number of such piles.
        const std::size_t comma = value.find(',');
        // "Reserve,04" passes: the comma is at 7 and 10 - 7 - 1 leaves 2 characters. "Reserve,4"
        // leaves 1 and is refused, so a single-digit count needs padding.
        if (comma == std::string_view::npos || comma == 0 || value.size() - comma - 1 != 2) {
            failInEntry("the pile name hint " + key
                + " is written \"name,NN\": a name, a comma and two "
                  "characters for the number of piles");
            return;
        }
    }
    entry().Hints.emplace_back(key, std::string(value));
}

void TSourceReader::readParameter(std::string_view name, std::string_view text)
{
    const TParameterInfo* parameter = mDictionary.find(name);
    if (parameter == nullptr) {
        failInEntry("unknown parameter name \"" + std::string(name) + "\"");
        return;
    }
    TParameterSetting setting;
    // The entry keeps this pointer, and the resolver later reads through it and uses it to match
    // settings of the same parameter, so the parameter must outlive the entries.
    setting.Parameter = parameter;
    setting.Origin = origin();
    // One bad item drops the whole setting: "1,x,3" stores nothing, because a shortened list would
    // put values on the wrong piles.
    for (const std::string& item : fnSplitTrimmed(text, ',')) {
        const auto value = fnParseInteger(item);
        if (!value) {
            failInEntry("\"" + std::string(name) + "\" takes whole numbers, not \"" + item + "\"");
            return;
        }
        if (*value < std::numeric_limits<std::int16_t>::min()
            || *value > std::numeric_limits<std::int16_t>::max()) {
            failInEntry("the value " + item + " of \"" + std::string(name)
                + "\" lies outside the range -32768..32767 of a parameter");
            return;
        }
        setting.Values.push_back(static_cast<int>(*value));
    }
    if (parameter->Group == TParameterGroup::None && setting.Values.size() > 1) {
        failInEntry("\"" + std::string(name) + "\" takes one value, not a list");
        return;
    }
    // This checks only against the size of the parameter's block. Whether the list fits the game
    // is decided in applySettings, since the pile count may come from a base.
    if (static_cast<int>(setting.Values.size()) > parameter->RowCount) {
        failInEntry("\"" + std::string(name) + "\" has " + std::to_string(setting.Values.size())
            + " values for at most " + std::to_string(parameter->RowCount) + " piles");
        return;
    }
    // For a per-pile parameter "5" means 5 for every pile the game has, while "5,5" is a list that
    // fits only a game with two such piles.
    setting.ForAllPiles = parameter->Group != TParameterGroup::None && setting.Values.size() == 1;
    entry().Settings.push_back(std::move(setting));
}

} // namespace

// Appends to the entries and errors already there. Each call has its own reader, so settings at
// the top of a file cannot fall into the last entry of the file before. Line numbers in messages
// count from 1.
void fnParseCatalogueSource(std::string_view sourceName, const StringList& lines,
    const TParameterDictionary& dictionary, std::vector<TCatalogueEntry>& entries,
    std::vector<std::string>& errors)
{
    TSourceReader reader(sourceName, dictionary, entries, errors);
    for (int i = 0; i < lines.count(); ++i)
        reader.readLine(i + 1, lines.at(i));
}
