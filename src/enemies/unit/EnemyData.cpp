/*
 * Gives an enemy its hit points and damage for a level, read from the levels sheet by kind and
 * level. The template's own values are recorded at creation, before a level overwrites them, and
 * serve as the fallback.
 */
#include "enemies/unit/EnemyData.h"

#include "enemies/attacks/EnemyAttacker.h"
#include "engine/content/Type.h"
#include "foundation/sheets/Database.h"
#include "vehicle/damage/Health.h"

namespace ossmark {

void EnemyData::Describe(Type<EnemyData>& type) {
    type.Field("type", &EnemyData::type)
        .Field("isUseDataBase", &EnemyData::isUseDataBase)
        .Field("associatedAttacker", &EnemyData::associatedAttacker);
}

void EnemyData::Construct(Database& database) {
    enemiesLevels = &database.GetSheet(DBList::DB::enemies_levels);
}

void EnemyData::OnCreate() {
    own.health = GetObject().Require<Health>().GetMaxHP();
    if (associatedAttacker) own.damage = associatedAttacker->Damge();
}

void EnemyData::SetupLevel(int enemyLevel) {
    if (!enemiesLevels) return;
    // The level is kept even for enemies that do not take their strength from the sheet.
    level = enemyLevel;
    if (!isUseDataBase) return;
    const StringHash row = RowOf(level);
    const int health = enemiesLevels->GetIntValue(row, ENEMIES_LEVELS::Params::HEALTH);
    const float damage = enemiesLevels->GetFloatValue(row, ENEMIES_LEVELS::Params::DAMAGE);
    // Both values must be positive. Health 100 with damage 0 falls back to the template for both,
    // never a mix.
    Apply(health > 0 && damage > 0 ? Strength{static_cast<float>(health), damage} : own);
}

void EnemyData::Apply(const Strength& strength) {
    GetObject().Require<Health>().SetMaxHP(strength.health);
    if (associatedAttacker) associatedAttacker->SetDamage(strength.damage);
}

std::optional<float> EnemyData::SkillDamage(int enemyLevel) const {
    if (!enemiesLevels || !isUseDataBase) return std::nullopt;
    return enemiesLevels->GetFloatValue(RowOf(enemyLevel), ENEMIES_LEVELS::Params::SKILL_1_DAMAGE);
}

StringHash EnemyData::RowOf(int enemyLevel) const {
    // Kind and level form the row key, as in BASE_3 for BASE at level 3.
    return StringHash(std::string_view(fmt::format("{}_{}", EnumName(type), enemyLevel)));
}

}  // namespace ossmark
