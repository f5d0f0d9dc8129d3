#include "launch/NextPresenter.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(NextPresenter);
