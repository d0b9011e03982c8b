#pragma once

#include <string>

#include "enemies/unit/EnemyInterfaces.h"
#include "engine/scene/Component.h"
#include "foundation/sheets/Sheets.h"

namespace ossmark {

class Database;
class EnemyAttacker;
class ODSSheet;

/// Which kind of enemy this is, and its hit points and damage at the level of its present life.
class EnemyData final : public Component, public IEnemyLevel {
public:
    static void Describe(Type<EnemyData>& type);
    void Construct(Database& database);

    void SetupLevel(int enemyLevel) override;
    [[nodiscard]] int CurrentLevel() const { return level; }

    /// The damage of a jump or a rush; none when the template's own values hold.
    [[nodiscard]] std::optional<float> SkillDamage(int enemyLevel) const;

    ENEMIES_ENEMIES::ID type = ENEMIES_ENEMIES::ID::BASE;
    bool isUseDataBase = false;

private:
    struct Strength {
        float health;
        float damage;
    };

    void OnCreate() override;
    void Apply(const Strength& strength);
    [[nodiscard]] StringHash RowOf(int enemyLevel) const;

    Ref<EnemyAttacker> associatedAttacker;
    int level = 0;
    const ODSSheet* enemiesLevels = nullptr;

    /// The template's, for a level that the sheet lacks: a pooled enemy keeps what its last life was given.
    Strength own{};
};

}  // namespace ossmark
