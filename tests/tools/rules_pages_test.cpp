#include "catalogue_compiler/rules_pages_writer.h"
#include "catalogue_fixtures.h"
#include "foundation/help_links.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const TCatalogueOutputFile* findFile(const std::vector<TCatalogueOutputFile>& files, const std::string& name)
{
    for (const TCatalogueOutputFile& file : files) {
        if (file.FileName == name)
            return &file;
    }
    return nullptr;
}

// A game's "rules" lines become the paragraphs of its page, escaped, under the file-safe name the program
// opens; a variant does not inherit its base's rules, and a game without rules has no page. The index
// lists the pages by name and the resource list names every page.
TEST(RulesPages, OnePagePerGameWithRulesAndAnIndex)
{
    const TCatalogueBuild build = compileFixture(std::string(kFixtureBase) + R"(
[game Baker's Game (Easy)]
base = Base
id = 150
type = 4
rules = Build down in suit & move <one> card at a time.
rules = Second paragraph.
[game Another Game]
base = Baker's Game (Easy)
id = 151
[game Aces Up-Down]
base = Base
id = 152
type = 4
rules = Only a paragraph.
)");
    ASSERT_TRUE(build.ok()) << build.Errors.front();
    const std::vector<TCatalogueOutputFile> files = fnBuildRulesPages(build.Games);
    ASSERT_EQ(files.size(), 4u);

    const TCatalogueOutputFile* page = findFile(files, "html_files/games/Bakers_Game_Easy.htm");
    ASSERT_NE(page, nullptr);
    const std::string text = page->Lines.text();
    EXPECT_NE(text.find("<title>Baker's Game (Easy)</title>"), std::string::npos) << text;
    EXPECT_NE(
        text.find(
            "<p>Build down in suit &amp; move &lt;one&gt; card at a time.</p>\r\n<p>Second paragraph.</p>"),
        std::string::npos)
        << text;
    EXPECT_EQ(findFile(files, "html_files/games/Another_Game.htm"), nullptr);

    const TCatalogueOutputFile* index = findFile(files, "html_files/games/index.htm");
    ASSERT_NE(index, nullptr);
    const std::string list = index->Lines.text();
    const std::size_t aces = list.find("<a href=\"Aces_Up_Down.htm\">Aces Up-Down</a>");
    const std::size_t bakers = list.find("<a href=\"Bakers_Game_Easy.htm\">Baker's Game (Easy)</a>");
    ASSERT_NE(aces, std::string::npos) << list;
    ASSERT_NE(bakers, std::string::npos) << list;
    EXPECT_LT(aces, bakers);

    const TCatalogueOutputFile* qrc = findFile(files, kRulesPagesList);
    ASSERT_NE(qrc, nullptr);
    for (const std::string name : {"Aces_Up_Down.htm", "Bakers_Game_Easy.htm", "index.htm"}) {
        const std::string path = "html_files/games/" + name;
        EXPECT_NE(
            qrc->Lines.text().find("<file alias=\"" + path + "\">" + path + "</file>"), std::string::npos)
            << name;
    }

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::string error;
    ASSERT_TRUE(fnWriteRulesPages(files, folder.path().toStdString(), error)) << error;
    EXPECT_TRUE(std::filesystem::exists(folder.path().toStdString() + "/html_files/games/Aces_Up_Down.htm"));
    EXPECT_TRUE(std::filesystem::exists(folder.path().toStdString() + "/games.qrc"));
}

// Rules belong to games: a template may not carry them, and a text the page cannot hold is refused.
TEST(RulesPages, RulesKeyErrors)
{
    const TCatalogueBuild onTemplate = compileFixture("[template Base]\ncard_count = 52\nrules = No.\n");
    ASSERT_FALSE(onTemplate.ok());
    EXPECT_NE(onTemplate.Errors.front().find("a template has no \"rules\""), std::string::npos)
        << onTemplate.Errors.front();

    const TCatalogueBuild empty
        = compileFixture(std::string(kFixtureBase) + "[game G]\nbase = Base\nid = 150\ntype = 4\nrules =\n");
    ASSERT_FALSE(empty.ok());
    EXPECT_NE(empty.Errors.front().find("\"rules\" has no value"), std::string::npos) << empty.Errors.front();
}

// The help file of the build holds the page of every game of the real catalogue that has rules, under the
// name the program opens, and the index of the games.
TEST(RulesPages, HelpFileHoldsThePagesOfTheCatalogue)
{
    const QString bundle
        = QDir(QCoreApplication::applicationDirPath() + "/../bin").absoluteFilePath("kestrow.chm");
    if (!QFileInfo::exists(bundle))
        GTEST_SKIP() << "build the target kestrow_help_file";
    std::vector<TCatalogueSourceFile> sources;
    for (const auto& entry : std::filesystem::directory_iterator(KESTROW_CATALOGUE_SOURCE_DIR)) {
        if (entry.path().extension() != ".games")
            continue;
        TCatalogueSourceFile file;
        std::string error;
        ASSERT_TRUE(fnReadCatalogueSourceFile(entry.path().string(), file, error)) << error;
        sources.push_back(std::move(file));
    }
    TCatalogueSourceFile dictionary;
    std::string error;
    ASSERT_TRUE(fnReadCatalogueSourceFile(
        std::string(KESTROW_CATALOGUE_SOURCE_DIR) + "/parameters.txt", dictionary, error))
        << error;
    const TCatalogueBuild build = fnCompileCatalogue(dictionary, sources);
    ASSERT_TRUE(build.ok()) << build.Errors.front();

    const QString root = "/kestrow_rules_test";
    ASSERT_TRUE(QResource::registerResource(bundle, root));
    int pages = 0;
    for (const TCatalogueGame& game : build.Games) {
        if (game.Rules.empty())
            continue;
        const QString page
            = root + "/html_files/games/" + QString::fromStdString(fnFileSafeName(game.Name)) + ".htm";
        QFile file(":" + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << game.Name;
        // One paragraph per rules line, and the link back to the index.
        EXPECT_EQ(file.readAll().count("<p>"), static_cast<qsizetype>(game.Rules.size()) + 1) << game.Name;
        ++pages;
    }
    EXPECT_GT(pages, 0);
    EXPECT_TRUE(QFileInfo::exists(":" + root + "/html_files/games/index.htm"));
    EXPECT_TRUE(QResource::unregisterResource(bundle, root));
}

} // namespace
