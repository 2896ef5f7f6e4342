#include "chooser_fixture.h"

#include "ui/game_info_panel.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

TEST(GameInfoTexts, WordsCountsAndRedealsOfTheCatalogueValues)
{
    struct Case {
        TGameInfoValues Values;
        bool Customized;
        int CustomRedeals;
        TGameInfoTexts Texts;
    };
    // Values: time, difficulty, chance, test deals won, test deals played, cards, redeals, skill.
    const Case cases[] = {
        {{1, 1, 3, 123, 500, 52, -1, 0}, false, 0,
            {"1", "Medium", "Medium", "Skill", "Low (123 in 500  -  24.6%)", "Unlimited"}},
        {{0, 0, 0, 0, 0, 104, 0, 4}, false, 0, {"2", "Long", "Easy", "Chance only", "Very high", "0"}},
        {{2, 2, 4, 8, 8, 156, 1, 1}, false, 0,
            {"3", "Quick", "Hard", "Mostly skill", "Very low (8 in 8  -  100%)", "0"}},
        {{2, 2, 1, 1, 3, 208, 3, 3}, false, 0,
            {"4", "Quick", "Hard", "Mostly chance", "High (1 in 3  -  33.3%)", "2"}},
        // Values outside the word lists, and counts not read, show no word and no test result.
        {{7, -99, 5, -99, -99, 51, 2, -1}, false, 0, {"0", "---", "---", "---", "---", "1"}},
        // A customized game keeps its decks and its own redeal count.
        {{1, 1, 1, 5, 10, 104, 4, 2}, true, -1, {"2", "---", "---", "---", "Customized game", "Unlimited"}},
    };
    for (const Case& c : cases) {
        const TGameInfoTexts texts = fnGameInfoTexts(c.Values, c.Customized, c.CustomRedeals);
        SCOPED_TRACE(c.Texts.Chance);
        EXPECT_EQ(texts.Decks, c.Texts.Decks);
        EXPECT_EQ(texts.GameTime, c.Texts.GameTime);
        EXPECT_EQ(texts.Difficulty, c.Texts.Difficulty);
        EXPECT_EQ(texts.Skill, c.Texts.Skill);
        EXPECT_EQ(texts.Chance, c.Texts.Chance);
        EXPECT_EQ(texts.Redeals, c.Texts.Redeals);
    }
}

namespace {

// The chooser shown, on the all-games view.
class ChooserPanel : public ChooserFixture {
protected:
    TfrmOpenGame& shown()
    {
        fnCreateGameChooser();
        frmOpenGame->show();
        frmOpenGame->ShowView(TfrmOpenGame::ViewAllGames);
        return *frmOpenGame;
    }

    static void select(TfrmOpenGame& form, int view, const char* caption)
    {
        QTreeWidget* tree = form.Tree(view);
        QTreeWidgetItem* node = nodeNamed(tree, QString::fromLatin1(caption));
        ASSERT_NE(node, nullptr) << caption;
        tree->setCurrentItem(node);
    }

    static std::vector<std::string> texts(const TfrmOpenGame& form)
    {
        const TGameInfoPanel& p = *form.pnlPreview;
        std::vector<std::string> list;
        for (const QLabel* label :
            {p.lblGameName, p.lblDecks, p.lblGameTime, p.lblDiffRules, p.lblSkill, p.lblDiffWin, p.lblRedeal})
            list.push_back(label->text().toStdString());
        return list;
    }
};

} // namespace

TEST_F(ChooserPanel, ShowsTheSelectedGamesCatalogueValues)
{
    TfrmOpenGame& form = shown();
    struct Case {
        const char* Game;
        std::vector<std::string> Texts;
    };
    const Case cases[] = {
        {"Klondike",
            {"Klondike", "1", "Medium", "Medium", "Moderate", "Low (1 in 5  -  20%)", "Unlimited"}},
        {"Seahaven Towers", {"Seahaven Towers", "1", "Medium", "Medium", "Skill", "High (3 in 5  -  60%)"}},
        {"Spider (One Suit)", {"Spider (One Suit)", "2"}},
        {"Rainbow", {"Rainbow", "1"}},
    };
    for (const Case& c : cases) {
        select(form, TfrmOpenGame::ViewAllGames, c.Game);
        const std::vector<std::string> shownTexts = texts(form);
        for (std::size_t i = 0; i < c.Texts.size(); ++i)
            EXPECT_EQ(shownTexts[i], c.Texts[i]) << c.Game << " label " << i;
    }
    EXPECT_EQ(texts(form)[6], "2") << "Rainbow's three passes are two redeals";
    EXPECT_TRUE(form.btnOK->isEnabled());
    EXPECT_TRUE(mMessages.Texts().empty());
}

// The chance word and the test figures beside it come from the same trial: the word says the share of the
// test deals won in fifths, four fifths or more "Very high", under one fifth "Very low". Kiev, Monte Carlo
// and Pyramid once read "Low (4 in 5 ...", "High (0 in 5 ..." and "High (1 in 5 ...".
TEST_F(ChooserPanel, TheChanceWordAgreesWithItsFigures)
{
    TfrmOpenGame& form = shown();
    const char* const kWords[] = {"Very low", "Low", "Medium", "High", "Very high"};
    const QRegularExpression shown(QStringLiteral("^(.+) \\((\\d+) in (\\d+)  -  [\\d.]+%\\)$"));
    for (const char* game : {"Kiev", "Monte Carlo", "Pyramid", "Klondike"}) {
        select(form, TfrmOpenGame::ViewAllGames, game);
        const QString text = form.pnlPreview->lblDiffWin->text();
        const QRegularExpressionMatch parts = shown.match(text);
        ASSERT_TRUE(parts.hasMatch()) << game << ": " << text.toStdString();
        const int fifths = std::min(4, 5 * parts.captured(2).toInt() / parts.captured(3).toInt());
        EXPECT_EQ(parts.captured(1).toStdString(), kWords[fifths]) << game;
    }
}

TEST_F(ChooserPanel, AGroupKeepsTheLastGameButClearsThePreviewAndDisablesOk)
{
    // The preview pieces come from the graphics module.
    const TModuleHandle module = fnLoadLibrary("QEL.RGF");
    ASSERT_NE(module, 0);
    fnSetSoundModule(module);
    TfrmOpenGame& form = shown();
    select(form, TfrmOpenGame::ViewAllGames, "FreeCell");
    const QImage preview = form.pnlPreview->PreviewImage();
    const std::vector<std::string> freeCell = texts(form);

    form.ShowView(TfrmOpenGame::ViewGroups);
    select(form, TfrmOpenGame::ViewGroups, "Game Type");
    EXPECT_EQ(texts(form), freeCell);
    EXPECT_FALSE(form.btnOK->isEnabled());
    const QImage bare = form.pnlPreview->PreviewImage();
    EXPECT_NE(bare, preview);

    // The preview of a game is its table drawn over the background, and the window shows it.
    form.ShowView(TfrmOpenGame::ViewAllGames);
    select(form, TfrmOpenGame::ViewAllGames, "Spider (One Suit)");
    EXPECT_NE(form.pnlPreview->PreviewImage(), bare);
    EXPECT_NE(form.pnlPreview->PreviewImage(), preview);
    const QImage onScreen
        = form.pnlPreview->PaintBoxPreview->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage image = form.pnlPreview->PreviewImage().convertToFormat(QImage::Format_RGB32);
    const int left = (form.pnlPreview->PaintBoxPreview->width() - image.width()) / 2;
    EXPECT_EQ(onScreen.copy(left, 0, image.width(), image.height()), image);
    fnFreeGameChooser();
    fnSetSoundModule(0);
    fnFreeLibrary(module);
}

TEST_F(ChooserPanel, RulesWithoutAGameAsksForOne)
{
    TfrmOpenGame& form = shown();
    form.ShowView(TfrmOpenGame::ViewGroups);
    select(form, TfrmOpenGame::ViewGroups, "Game Type");
    form.tbRulesClick();
    EXPECT_EQ(mMessages.Texts(), std::vector<std::string> {"Select a game"});
}

// The won and lost view reads the player's results from the statistics file.
TEST_F(ChooserPanel, WonAndLostViewFromTheStatisticsFile)
{
    QFile file(QString::fromStdString(gDataFolder + "Stat.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Ann won FreeCell (6) once, lost both games of Klondike (Draw Three) (5); Bob won Klondike (0).
    file.write("[Version]\r\nVersion=0300\r\n"
               "[0000]\r\n"
               "Bob=000001 000000 000001 000000 000001 000000 000000000000 000000000000\r\n"
               "[0005]\r\n"
               "Ann=000000 000002 000000 000002 000000 000002 000000000000 000000000000\r\n"
               "[0006]\r\n"
               "Ann=000001 000003 000001 000002 000000 000001 000000000000 000000000000\r\n");
    file.close();
    fnSetPlayedStateSource({});
    fnSetSetting(TSettingsStore::PlayerName, "Ann");
    TfrmOpenGame& form = shown();
    form.ShowView(TfrmOpenGame::ViewWon);
    QTreeWidget* tree = form.Tree(TfrmOpenGame::ViewWon);
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(captions(tree->topLevelItem(0)), QStringList {QStringLiteral("FreeCell")});
    EXPECT_EQ(captions(tree->topLevelItem(1)), QStringList {QStringLiteral("Klondike (Draw Three)")});
    const QStringList notPlayed = captions(tree->topLevelItem(2));
    EXPECT_TRUE(notPlayed.contains(QStringLiteral("Klondike")));
    EXPECT_FALSE(notPlayed.contains(QStringLiteral("FreeCell")));
}
