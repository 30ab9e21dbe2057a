/*
 * Registers both components and settles the cast: a filled list wins, a single name becomes a list
 * of one, and with neither the result is empty.
 */
#include "render/production/auth_config_param.h"

REGISTER_COMPONENT(AuthConfigParam);
REGISTER_COMPONENT(AuthLightParam);

std::vector<std::string> AuthConfigParam::TargetModels() const {
  return targetCharaModelList.empty() && !targetCharaModel.empty() ? std::vector{targetCharaModel}
                                                                   : targetCharaModelList;
}
