/*
 * Renders the games' rules as HTML pages in memory and, in a separate step, writes such pages to
 * disk. The builder picks the games that have rules, sorts them by name, and fills the index while
 * it makes each page, so links and pages come from the same pass. It then derives the resource
 * list from the files gathered so far. File names stay relative until the writer joins them to the
 * target folder.
 */
#include "catalogue_compiler/rules_pages_writer.h"

#include "foundation/help_links.h"

#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Each input character is looked at once, so the "&" of an inserted entity is not escaped again:
// "a<b" becomes "a&lt;b". Other bytes, accented Latin-1 letters included, pass through unchanged.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void addPageHead(StringList& lines, const std::string& title)
{
    lines.append("<html>");
    lines.append("<head>");
    lines.append("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">");
    lines.append("<title>" + escaped(title) + "</title>");
    lines.append("</head>");
    lines.append("<body>");
}

void addPageTail(StringList& lines)
{
    lines.append("</body>");
    lines.append("</html>");
}

// Used for both the file name and the index link, which keeps the two in step.
std::string pageName(const TCatalogueGame& game)
{
    return fnFileSafeName(game.Name) + ".htm";
}

} // namespace

std::vector<TCatalogueOutputFile> fnBuildRulesPages(const std::vector<TCatalogueGame>& games)
{
    // Holds pointers into the caller's vector, so sorting by name leaves the catalogue order alone
    // and copies no game.
    std::vector<const TCatalogueGame*> withRules;
    for (const TCatalogueGame& game : games) {
        if (!game.Rules.empty())
            withRules.push_back(&game);
    }
    // Names compare byte by byte, so capitals sort before lower-case letters and accented letters
    // come after both.
    std::sort(withRules.begin(), withRules.end(),
        [](const TCatalogueGame* a, const TCatalogueGame* b) { return a->Name < b->Name; });

    std::vector<TCatalogueOutputFile> files;
    StringList index;
    addPageHead(index, "Rules of the games");
    index.append("<h1>Rules of the games</h1>");
    index.append("<ul>");
    for (const TCatalogueGame* game : withRules) {
        TCatalogueOutputFile page;
        page.FileName = kRulesPagesFolder + pageName(*game);
        addPageHead(page.Lines, game->Name);
        page.Lines.append("<h1>" + escaped(game->Name) + "</h1>");
        for (const std::string& paragraph : game->Rules)
            page.Lines.append("<p>" + escaped(paragraph) + "</p>");
        page.Lines.append("<p><a href=\"index.htm\">All games</a></p>");
        addPageTail(page.Lines);
        files.push_back(std::move(page));
        // The link carries no folder because the index lies in the same folder as the pages.
        index.append("<li><a href=\"" + escaped(pageName(*game)) + "\">" + escaped(game->Name) + "</a></li>");
    }
    index.append("</ul>");
    addPageTail(index);
    // The index joins the files before the list is built, so that the list names it too.
    files.push_back({std::string(kRulesPagesFolder) + "index.htm", index});

    TCatalogueOutputFile list;
    list.FileName = kRulesPagesList;
    list.Lines.append("<!DOCTYPE RCC>");
    list.Lines.append("<RCC version=\"1.0\">");
    list.Lines.append("  <qresource prefix=\"/\">");
    for (const TCatalogueOutputFile& file : files) {
        const std::string path = escaped(file.FileName);
        list.Lines.append("    <file alias=\"" + path + "\">" + path + "</file>");
    }
    list.Lines.append("  </qresource>");
    list.Lines.append("</RCC>");
    // Added after the loop over the files, so the list does not name itself.
    files.push_back(std::move(list));
    return files;
}

// Files are written in order, and those written before a failure stay on disk.
bool fnWriteRulesPages(
    const std::vector<TCatalogueOutputFile>& pages, const std::string& folder, std::string& error)
{
    for (const TCatalogueOutputFile& file : pages) {
        const std::filesystem::path path = std::filesystem::path(folder) / file.FileName;
        std::error_code code;
        // A folder that already exists is not an error here, so the call can be repeated for each
        // page. Passing the error code makes a failure come back as a message instead of an
        // exception.
        std::filesystem::create_directories(path.parent_path(), code);
        if (code) {
            error = "cannot create the folder " + path.parent_path().string() + ": " + code.message();
            return false;
        }
        QString message;
        if (!file.Lines.saveToFile(QString::fromStdString(path.string()), &message)) {
            error = message.toStdString();
            return false;
        }
    }
    return true;
}
