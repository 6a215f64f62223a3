// The program's play interface state.
#include "game/GameUi.h"

namespace korv {

GameUi& Ui() {
    static GameUi ui;
    return ui;
}

}  // namespace korv
