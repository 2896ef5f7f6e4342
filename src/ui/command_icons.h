#pragma once

#include <QIcon>
#include <QPixmap>

#include <string>
#include <vector>

// The pictures of the commands: three button image lists and the menu image list filled from the icon
// module QEL2.RGF by name, and the two pictures of the full-screen restore buttons from the graphics
// module QEL.RGF.

enum class TCommandImageList { Small, Medium, Large };

struct TCommandImageLists {
    std::vector<QIcon> Small; // 16 x 16
    std::vector<QIcon> Medium; // 24 x 24
    std::vector<QIcon> Large; // 32 x 32
    // The menu list (16 x 16) in the start-up's order, with the names it was filled from.
    std::vector<QIcon> Menu;
    std::vector<std::string> MenuNames;
    QPixmap RestoreSmall;
    QPixmap RestoreLarge;
    // The number of entries whose icon was missing from the module (they hold an empty icon).
    int Missing = 0;
};

// The resource names of a list in list order, for the icon-set code ("001") and the set suffix ("xp").
std::vector<std::string> fnCommandIconNames(
    TCommandImageList list, const std::string& code, const std::string& suffix);

// The position of a stem's (enabled) picture in a list; -1 when the list has none.
int fnCommandIconIndex(TCommandImageList list, const std::string& stem);

// Fills the three lists and the restore pictures. A missing icon leaves an empty entry in its place, so
// the positions of the others never shift.
void fnLoadCommandIcons(TCommandImageLists& lists);

// The main window's routine: fills the lists of the built bars, gives each button its picture for the
// current bar sizes, and shows the large restore picture only in full-screen mode.
void LoadCommandIcons();

// Fills the menu list of the built bars from the icons named (once, at the start-up) and gives each menu
// command its picture from it, with the disabled picture where the list has one. A missing icon leaves an
// empty entry, so the positions of the others never shift.
void fnLoadMenuImageList(const std::vector<std::string>& names);
