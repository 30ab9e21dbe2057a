/*
 * Kept out of the header, which thus needs no manager includes.
 */
#include "data/item/item_data.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"

ItemData::ItemData(int id, int num) : ItemData(id, num, DataManager::DmItem().GetItemStaticBase(id)) {}
