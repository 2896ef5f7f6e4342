#pragma once

#include "ui/form_base.h"

#include <QImage>

#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Background ids, kept with each node of the chooser's tree: 1 the custom colour, 2 .. 1000 a built-in
// picture by number, above 1000 a fixed colour (0xBBGGRR), 0 and below the default background (the
// groups), and the ids below.
inline constexpr int kBackgroundCustomColour = 1;
inline constexpr int kBackgroundLastPicture = 1000;
inline constexpr int kOwnPicturesGroup = -100;
inline constexpr int kAddOwnPicture = -101;
inline constexpr int kOwnPicture = -102;
inline constexpr int kPackPicture = -103;

// What OK stores for a background id.
struct TBackgroundValues {
    std::string Picture; // "Background_bmp": the picture number, "0" for none
    std::string Default; // "Background_Def"
    int FixedColour = 0; // "Background_Fixed_Col"
    std::string Own; // the player's own picture is in use
    std::string Pack; // a graphics pack's picture is in use
    bool operator==(const TBackgroundValues&) const = default;
};
TBackgroundValues fnBackgroundValues(int id);

// The entry text of a picture of the player's own: its file name, then its folder in brackets.
std::string fnOwnBackgroundEntryText(const std::string& path);

// The background chooser: built-in pictures, plain colours (shaded from top to bottom if the player
// wants), the pictures of the graphics packs and pictures of the player's own, with a preview of the
// one selected. OK stores the choice and repaints the table with it; Cancel changes nothing.
class TfrmChooseBackground : public C_TAdvancedForm {
public:
    explicit TfrmChooseBackground(QWidget* owner = nullptr);

    // Adds a picture file of the player's own to the list and selects it. A file that cannot be read is
    // refused with a message and changes nothing; false then.
    bool AddOwnPicture(const std::string& path);
    // Takes the selected picture of the player's own off the list, after asking (the file stays).
    void DeleteOwnPicture();
    // The node with that id (the first; nullptr for none).
    QTreeWidgetItem* NodeById(int id) const;
    void btnOKClick();
    // The picture the preview shows.
    const QImage& PreviewImage() const { return mPreview; }
    // Whether the item of that node takes part in the random choice of backgrounds.
    static bool Included(const QTreeWidgetItem* node);

    QTreeWidget* trvBackGrounds = nullptr;
    QLabel* lblBackGround = nullptr;
    QLabel* imgBackground = nullptr;
    QCheckBox* chkFadeBackground = nullptr;
    QPushButton* btnColore = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    // Random backgrounds: the switch, which the player keeps in the settings file, and while it is on the
    // buttons that mark which backgrounds take part.
    QCheckBox* chkRandomBackground = nullptr;
    QWidget* pnlRandomBackgrounds = nullptr;
    QPushButton* btnBackgroundInclude = nullptr;
    QPushButton* btnBackgroundAll = nullptr;
    QPushButton* btnBackgroundClear = nullptr;

private:
    void buildTree();
    void loadPackPictures(const std::string& file);
    void fillOwnPictures();
    void selectCurrent();
    void showSelected();
    void fillPreviewColour(int colour);
    void enableColourControls(int id);
    void chooseColour();
    void addOwnPictureFromDialog();
    void loadRandomMarks();
    void saveRandomMarks();
    void showRandomMarks();
    void showIncludeButton();
    void btnBackgroundIncludeClick();
    void selectOrClearAll(bool all);

    QImage mPreview;
    int mCustomColour = 0;
    bool mRandomAtOpening = false;
    bool mMarksChanged = false;
};

// Shows the background chooser modally.
void fnShowBackgroundChooser(QWidget* owner);
