#pragma once

#include <QFrame>
#include <QImage>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QWidget;

// The right-hand panel of the game chooser: the selected game's name, a small picture of its table and
// its catalogue values (decks, game time, difficulty, skill or chance, chance of winning with the result
// of the test deals, redeals), with the pictures that open the game's rules and statistics.

// The catalogue values the panel shows, as read for one game (kParameterNotRead when not read).
struct TGameInfoValues {
    int GameTime = 0;
    int Difficulty = 0;
    int Chance = 0;
    int TestWon = 0;
    int TestPlayed = 0;
    int Cards = 0;
    int Redeals = 0;
    int Skill = 0;
};

// The texts of the value labels. A customized game shows "---" for time, difficulty and skill and
// "Customized game" for the chance. A value outside its word list shows "---" too.
struct TGameInfoTexts {
    std::string Decks;
    std::string GameTime;
    std::string Difficulty;
    std::string Skill;
    std::string Chance;
    std::string Redeals;
};

// The catalogue rows of the values, in the order of TGameInfoValues' fields as the panel reads them.
std::array<int, 9> fnGameInfoRows();
TGameInfoValues fnGameInfoValuesFrom(const std::array<int, 9>& values);

// The redeal text of a catalogue redeal value: "Unlimited" for -1, "0" for 0, otherwise one less.
std::string fnRedealText(int redeals);

// The texts of a game; `customized` with the customized game's own redeal value.
TGameInfoTexts fnGameInfoTexts(const TGameInfoValues& values, bool customized, int customRedeals);

// The name of the picture of a value ("" outside the list, which leaves the picture as it was).
std::string fnGameTimePicture(int value);
std::string fnDifficultyPicture(int value);
std::string fnSkillPicture(int value);
std::string fnChancePicture(int value);

// The panel's widgets.
class TGameInfoPanel : public QFrame {
public:
    explicit TGameInfoPanel(QWidget* parent);

    // Shows the texts and the pictures of the values (customized: the disabled picture for time,
    // difficulty and chance; the skill picture stays).
    void ShowValues(const TGameInfoValues& values, const TGameInfoTexts& texts, bool customized);
    void ShowGameName(const std::string& name);

    // The preview: the background alone, or the preview of a game drawn on it.
    void ClearPreview();
    void DrawPreview(int gameId);
    const QImage& PreviewImage() const { return mPreviewImage; }

    QLabel* lblGameName = nullptr;
    QWidget* PaintBoxPreview = nullptr;
    QLabel* lblDecks = nullptr;
    QLabel* lblGameTime = nullptr;
    QLabel* lblDiffRules = nullptr;
    QLabel* lblSkill = nullptr;
    QLabel* lblDiffWin = nullptr;
    QLabel* lblRedeal = nullptr;
    QLabel* imgGameTime = nullptr;
    QLabel* imgDifficult = nullptr;
    QLabel* imgSkill = nullptr;
    QLabel* imgWinning = nullptr;
    QLabel* imgStats = nullptr;
    QLabel* imgRules = nullptr;
    // The clicks of the two pictures.
    std::function<void()> RulesClicked;
    std::function<void()> StatisticsClicked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadPreviewImages();
    void LoadSuitMiniImages(char suit, int firstPiece);

    QImage mPreviewBackground;
    QImage mPreviewImage;
    // Piece n at index n - 1; a piece the graphics module does not hold is a null image.
    std::vector<QImage> mPreviewPieces;
};
