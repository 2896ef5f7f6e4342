#pragma once

// The open-a-game commands of the main window, owned by the game object (TMainGame::Menu).
class C_TMenu {
public:
    // Asks for a saved game with the Open dialog and opens it.
    void OpenSavedGame();
    // Shows the game chooser and switches to the game picked there.
    void ChooseGame();
};
