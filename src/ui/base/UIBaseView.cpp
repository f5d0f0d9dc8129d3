/*
 * Registers the screen view base as a component, nothing more.
 */
#include "ui/base/UIBaseView.h"

#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(UIBaseView);
