#include "ui/base/UIClickablePanel.h"

REGISTER_COMPONENT(UIClickablePanel);
