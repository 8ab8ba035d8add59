#pragma once
// The small monsters' co-op variants; the goblin follows the family's rules like the others.

#include "game/coop/network_monster.h"
#include "game/monsters/families/boar.h"
#include "game/monsters/families/goblin.h"
#include "game/monsters/families/slime.h"

class Orvek_EnemyCom_Small_Boar_Network : public coop::NetworkMonster<Orvek_EnemyCom_Small_Boar> {};
class Orvek_EnemyCom_Small_Slime_Network : public coop::NetworkMonster<Orvek_EnemyCom_Small_Slime> {};
class Orvek_EnemyCom_Small_Goblin_Network : public coop::NetworkMonster<Orvek_EnemyCom_Small_Goblin> {};
