/*
 * Registers the component, whose two copying methods are inline in the header.
 */
#include "render/stage/render_setting_param.h"

REGISTER_COMPONENT(RenderSettingParam);
