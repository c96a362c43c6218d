// The rows' live-data block: each type's window recipe and the register its model check reads,
// written out by hand as the window decided them by list position before the rows.
#include <gtest/gtest.h>

#include <map>

#include "core/types/typerow.h"

namespace {

TEST(TypeRowLiveTest, RecipesAndModelCheckRegistersKeepWhatTheWindowDidPerType) {
    const std::map<TypeId, LiveRecipe> kRecipes = {
        {TypeId::RB00, LiveRecipe::Single},         {TypeId::RC00, LiveRecipe::Dual},
        {TypeId::RD00, LiveRecipe::Regulator},      {TypeId::RF01, LiveRecipe::SixtySegment},
        {TypeId::RH00, LiveRecipe::Manual},         {TypeId::LG00, LiveRecipe::Flow},
        {TypeId::LG10, LiveRecipe::Heat},           {TypeId::LG20, LiveRecipe::Volume},
        {TypeId::LJ00, LiveRecipe::Patrol},         {TypeId::NW00, LiveRecipe::LcdFlow3},
        {TypeId::NW60, LiveRecipe::LcdFlowSimple},  {TypeId::GK00, LiveRecipe::LcdTrade},
        {TypeId::XB00, LiveRecipe::Board},          {TypeId::ZC00Acq, LiveRecipe::BoardV32},
    };
    for (const TypeRow& t : kTypeRows) {
        SCOPED_TRACE(t.name);
        const auto it = kRecipes.find(t.id);
        EXPECT_EQ(t.live.recipe, it == kRecipes.end() ? LiveRecipe::None : it->second);
        // The LED types and the two acquisition boards with a window keep their id in register 29,
        // the others in 39; a type without a window is checked there all the same.
        const bool b29 = t.IsLed() || t.id == TypeId::XB00 || t.id == TypeId::ZC00Acq;
        EXPECT_EQ(t.live.idReg, b29 ? 29 : 39);
    }
    // No type chosen: the check reads register 29 and then refuses.
    EXPECT_EQ(TypeRowOf(TypeId::None).live.recipe, LiveRecipe::None);
    EXPECT_EQ(TypeRowOf(TypeId::None).live.idReg, 29);
}

}  // namespace
