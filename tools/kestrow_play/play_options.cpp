/*
 * Reads the command line in one pass from left to right, then checks the combinations that depend
 * on more than one option. Options that stand alone are handled first in the loop; the others take
 * the next argument as their value. The first fault sets the error text and ends the reading, so
 * options may then be only partly filled.
 */
#include "play_options.h"

#include "play/session/headless_game.h"

#include <charconv>

namespace {

// A game id: decimal digits only, within the range of an int.
bool readGameId(const std::string& text, int& id)
{
    // The digit test comes first because from_chars would accept a minus sign and would stop
    // quietly at a trailing letter. Leading zeros pass, so "007" reads as 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    // A number too large for an int, such as 99999999999, passes the digit test and is refused
    // here by the error code.
    return error == std::errc() && stop == end;
}

} // namespace

bool fnParsePlayOptions(const std::vector<std::string>& arguments, TPlayOptions& options, std::string& error)
{
    options = TPlayOptions {};
    // The defaults of TPlayOptions cannot show whether an option was given: a number equal to the
    // default, for instance, looks the same as none. These flags remember it, so that a repetition
    // is noticed.
    bool hasFolder = false;
    bool hasNumber = false;
    bool hasOutput = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Returning here skips the checks after the loop, so help needs no game. A fault in an
        // earlier argument is still reported instead, and arguments after this one are not looked
        // at.
        if (option == "--help" || option == "-h") {
            options.Help = true;
            return true;
        }

        if (option == "--order" || option == "--snapshot" || option == "--list" || option == "--play") {
            if (hasOutput) {
                error = "only one of --order, --snapshot, --list and --play may be given";
                return false;
            }
            hasOutput = true;
            // The enclosing test lets in four options only, so the last branch can only be --list.
            options.Output = option == "--order" ? TPlayOutput::Order
                : option == "--snapshot"         ? TPlayOutput::Snapshot
                : option == "--play"             ? TPlayOutput::Play
                                                 : TPlayOutput::List;
            continue;
        }
        if (option == "--autoplay") {
            if (options.Autoplay) {
                error = "--autoplay is given twice";
                return false;
            }
            options.Autoplay = true;
            continue;
        }

        // Unknown options are refused before a value is looked for, so a mistyped last argument is
        // called unknown rather than short of a value.
        if (option != "--dir" && option != "--source" && option != "--game" && option != "--name"
            && option != "--number") {
            error = "unknown option \"" + option + "\"";
            return false;
        }
        if (i + 1 >= arguments.size()) {
            error = option + " needs a value";
            return false;
        }
        // Whatever follows is taken as the value, even if it looks like an option: "--name --list"
        // asks for a game called "--list".
        const std::string& value = arguments[++i];

        if (option == "--dir" || option == "--source") {
            if (hasFolder) {
                // One flag serves both options, and the message is chosen from what came before.
                // Empty values are refused below, so a non-empty SourceFile means --source was the
                // earlier one: --source followed by --dir gets the last message, --dir followed by
                // --dir the first.
                error = option == "--dir" && options.SourceFile.empty() ? "--dir is given twice"
                    : option == "--source" && !options.SourceFile.empty()
                    ? "--source is given twice"
                    : "give the catalogue once, by --dir or by --source";
                return false;
            }
            if (value.empty()) {
                error = option + (option == "--dir" ? " needs a folder" : " needs a file");
                return false;
            }
            hasFolder = true;
            (option == "--dir" ? options.ProgramFolder : options.SourceFile) = value;
        } else if (option == "--number") {
            if (hasNumber) {
                error = "--number is given twice";
                return false;
            }
            if (!fnIsGameNumberText(value)) {
                error = "\"" + value + "\" is not a game number (1 to 13 digits)";
                return false;
            }
            hasNumber = true;
            // The number stays text from here on; only its form has been checked.
            options.Number = value;
        } else {
            // This also catches --game or --name given twice, with the same message.
            if (options.HasGameId || options.HasGameName) {
                error = "give the game once, by --game or by --name";
                return false;
            }
            if (option == "--game") {
                if (!readGameId(value, options.GameId)) {
                    error = "\"" + value + "\" is not a game id";
                    return false;
                }
                options.HasGameId = true;
            } else {
                if (value.empty()) {
                    error = "--name needs a game name";
                    return false;
                }
                options.HasGameName = true;
                options.GameName = value;
            }
        }
    }
    // These checks wait for the end of the loop because the order of options is free: --autoplay
    // may stand before --play.
    if (options.Autoplay && options.Output != TPlayOutput::Play) {
        error = "--autoplay needs --play";
        return false;
    }
    if (!options.HasGameId && !options.HasGameName && options.Output != TPlayOutput::List) {
        error = "name the game with --game ID or --name NAME";
        return false;
    }
    return true;
}

std::string fnPlayUsage()
{
    // The default number is written out here as well as in TPlayOptions, so a change to one needs
    // the other.
    return "Usage: kestrow-play [--dir PROGRAM_FOLDER | --source GAMES_FILE] (--game ID | --name NAME)\n"
           "                    [--number N]\n"
           "                    [--order | --snapshot | --list | --play [--autoplay]]\n"
           "Deals a game of the catalogue without a window and prints the table: one line per pile that\n"
           "holds cards, bottom card first, a face-down card in lower case.\n"
           "  --dir       the program folder holding GAMES.DAT (default: the folder of this program)\n"
           "  --source    a catalogue source file (*.games) whose games are dealt instead; it may use the\n"
           "              templates of the program's catalogue sources as bases\n"
           "  --game      the game by its id\n"
           "  --name      the game by its name\n"
           "  --number    the game number, 1 to 13 digits (default 1234567890123)\n"
           "  --order     print the deal order of the game number instead, on one line\n"
           "  --snapshot  print the 75 snapshot lines of the table instead\n"
           "  --list      list the catalogue's games (id, type, name); no game is needed\n"
           "  --play      read moves from standard input, one per line (\"Fila3 -> Dest1\", \"Fila3:4 -> "
           "Fila5\",\n"
           "              \"stock\"), answer \"ok\" or \"refused\" to each, then print the table, the "
           "score,\n"
           "              the moves and whether the game is won\n"
           "  --autoplay  with --play: play to the foundations automatically after each move\n";
}
