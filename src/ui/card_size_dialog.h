#pragma once

#include "ui/form_base.h"

#include <cstdint>
#include <string>

class C_TIConDraw;
class C_TImageList;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

// "Change Card Size": gives the current game a card size of its own on a seven-step track bar with a
// preview of the card back at the chosen size, or takes it away again. The choice is kept in
// "Crd_sz.dat"; nothing changes on the table while the track bar moves. When the dialog closes, by any
// way, and the game's stored size differs from the one it had at opening, the cards are loaded at the new
// size (or the automatic size chooses one) and the table is drawn again once.
class TfrmChooseCardsSize : public C_TAdvancedForm {
public:
    explicit TfrmChooseCardsSize(QWidget* owner = nullptr);
    ~TfrmChooseCardsSize() override;

    static constexpr int kSmallestStep = 1;
    static constexpr int kLargestStep = 7;

    // The size letter of a track-bar step ("N" .. "Z"); empty for any other step.
    static std::string PositionToSizeLetter(int position);
    // The step of the game's own size, or of the size in force when it has none. A letter without a
    // step (the smallest size) stands at the largest step.
    int CurrentSizePosition() const;
    // Set when the table was drawn again at closing and a card sticks out of it.
    bool CardsStickOut() const { return mCardsStickOut; }

    QGroupBox* grbCards = nullptr;
    QLabel* imgCard = nullptr;
    QSlider* TrackBar1 = nullptr;
    C_TIConDraw* C_TIConDraw1 = nullptr;
    C_TIConDraw* C_TIConDraw2 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnResetToDefault = nullptr;
    QPushButton* btnAllGames = nullptr;
    QPushButton* btnCancel = nullptr;

    void done(int result) override;

private:
    void DrawPreview();
    void btnOKClick();
    void btnResetToDefaultClick();
    void btnAllGamesClick();
    void ApplyCardSize();

    C_TImageList* mZoomIcons = nullptr;
    std::string mGameName;
    std::string mOwnLetterAtOpening;
    std::uint8_t mSavedHighlight = 0;
    bool mCardsStickOut = false;
    bool mClosed = false;
};

// Shows "Change Card Size" for the current game, modally, and tells whether a card sticks out of the
// table drawn again at the new size. Without a game object nothing is shown.
bool fnShowChooseCardsSize(QWidget* owner);
