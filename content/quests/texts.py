"""What the world map's quest panel says of each quest: title, description (lines), amount, level and
summary, in the panel's own form. The amount and level follow the campaign's table, so that what the
panel promises is what the mission asks."""

import re

from quests import campaign as c

# name: (title, description lines, summary lines); the amount and level come from the table.
WORDS = {
    "TutorQuest_1": (
        "Kill the Noise",
        [
            "Lately wild boars and slimes have been",
            "coming out of the jungle at night.",
            "They trample the beans, eat the fences",
            "and snore. Loudly. Go and teach them",
            "some manners.",
        ],
        ["Slay 10 monsters."],
    ),
    "TutorQuest_2": (
        "Missing Pieces",
        [
            "The carter lost three crates on the",
            "jungle road when the goblins jumped him.",
            "He says they held his best socks.",
            "Nobody asked.",
        ],
        ["Take back 3 crates from goblins."],
    ),
    "MainQuest_1": (
        "Missing Delivery",
        [
            "The goods should have arrived yesterday,",
            "but the cart never reached the village.",
            "Goblins jumped it on the jungle road",
            "and carried the cargo off to the swamps.",
            "Find what was lost and bring it",
            "home before the rain spoils it.",
        ],
        ["Find 8 lost goods in the swamps."],
    ),
    "MainQuest_2": (
        "Jellies!",
        [
            "Slimes have flooded the old well",
            "and the water tastes of them.",
            "Clear them out before they split again.",
            "Wipe your boots afterwards.",
        ],
        ["Slay 12 slimes in the swamp."],
    ),
    "MainQuest_3": (
        "On a Boat",
        [
            "We're sick of walking everywhere!",
            "The ferryman will mend his boat",
            "if someone brings back the timber",
            "and rope the goblins carried off.",
            "Then the whole coast is open.",
        ],
        ["Collect 7 sets of repair materials."],
    ),
    "MainQuest_4": (
        "A Strange Letter",
        [
            "The local enchanter, Lorraine, has been missing",
            "since a letter came with no name on it.",
            "Her door was left open and her",
            "runes scattered on the floor.",
            "The tracks lead into the poisonous swamp,",
            "where the goblin chieftain keeps his camp.",
        ],
        ["Defeat the chieftain", "in the poisonous swamp."],
    ),
    "MainQuest_5": (
        "Black Clouds",
        [
            "Black clouds hang over the swamp",
            "and do not move with the wind.",
            "Lorraine says the old vent stones feed them.",
            "Hold each stone until it goes quiet,",
            "whatever crawls out to stop you.",
        ],
        ["Hold 4 vent stones", "until they fall silent."],
    ),
    "MainQuest_6": (
        "Prophet's Stone",
        [
            "The prophet's stone was broken, and the",
            "slime king swallowed the biggest piece.",
            "It has not agreed with him.",
            "It is about to agree with you.",
        ],
        ["Defeat the virulent slime king."],
    ),
    "MainQuest_7": (
        "It's a Trap!",
        [
            "The giants' pass is quiet. Too quiet.",
            "Every scout who went up came back",
            "running, or did not come back.",
            "Go carefully, and come back alive.",
        ],
        ["Survive the ambushes:", "slay 20 of the giants' folk."],
    ),
    "MainQuest_8": (
        "Relic Extraction",
        [
            "The giants carry relics of the old kings",
            "on their belts like lucky charms.",
            "Lorraine wants them back before the",
            "kings notice. She was vague on that part.",
        ],
        ["Take 6 relics from giants."],
    ),
    "MainQuest_9": (
        "The Giant's Stash",
        [
            "The giant king hoards all that",
            "was taken from the valley:",
            "our gold, our goats, our good ladder.",
            "It is time to take it back.",
        ],
        ["Defeat the giant king", "on his throne."],
    ),
    "SideQuest_1": (
        "Hunting Season I",
        [
            "The butcher wants boar for the feast.",
            "The boars have not been told.",
            "Break it to them gently.",
        ],
        ["Slay 6 boars."],
    ),
    "SideQuest_2": (
        "Wood You Help?",
        [
            "The carpenter needs good timber, and the",
            "goblins have been stealing his logs",
            "to build a very bad fort.",
        ],
        ["Take back 5 logs from goblins."],
    ),
    "SideQuest_3": (
        "Goblins WHAT?!",
        [
            "Goblins in the fields again!",
            "They are wearing the scarecrows.",
            "The scarecrows look embarrassed.",
        ],
        ["Slay 10 goblins."],
    ),
    "SideQuest_4": (
        "Spelunking",
        [
            "Something glitters in the old temple.",
            "Two crystals hum there, and whatever",
            "guards them hums back, angrily.",
        ],
        ["Hold 2 crystals until", "they are yours."],
    ),
    "SideQuest_5": (
        "Hunting Season II",
        [
            "More boar, and bigger ones.",
            "Some of them have frost on their tusks,",
            "which is not a good sign for anyone.",
        ],
        ["Slay 10 boars."],
    ),
    "SideQuest_6": (
        "Litter Bugs",
        [
            "Maggots are eating the harvest",
            "and leaving the cores.",
            "Rude and wasteful.",
        ],
        ["Slay 15 maggots in the swamp."],
    ),
    "SideQuest_7": (
        "Challenge I",
        [
            "The goblin chieftain wants a duel.",
            "First his champions in the ring,",
            "then the big man himself.",
            "Bring a potion. Bring several.",
        ],
        ["Defeat the chieftain", "after his champions."],
    ),
    "SideQuest_8": (
        "Marking Territory",
        [
            "Goblins have planted a flag on our",
            "side of the jungle. Their totems",
            "carry the marks. Bring us the marks.",
        ],
        ["Take 8 marks from goblins."],
    ),
    "SideQuest_9": (
        "Giant Problem",
        [
            "A giant sits across the north road",
            "and will not move. He is not angry.",
            "He is just very comfortable.",
        ],
        ["Defeat the giant on the pass."],
    ),
    "SideQuest_10": (
        "High Voltage!",
        [
            "Something in the marsh crackles with light,",
            "and the creatures that drink there",
            "glow in the dark. Make them stop.",
        ],
        ["Slay 8 light-touched beasts."],
    ),
    "SideQuest_11": (
        "Hunting Season III",
        [
            "The boars have learnt to charge.",
            "Some of them shine, some of them freeze.",
            "All of them are cross.",
        ],
        ["Slay 12 boars."],
    ),
    "SideQuest_12": (
        "What is it Eating?!",
        [
            "Something gnaws the jetty at night.",
            "The planks turn up in the swamp,",
            "chewed, inside maggots. Fetch them.",
        ],
        ["Find 8 gnawed planks."],
    ),
    "SideQuest_13": (
        "Mutants!",
        [
            "The poisoned water changes what drinks it:",
            "goblins that burn, slimes that freeze.",
            "The alchemist wants it to stop.",
            "Also, samples.",
        ],
        ["Slay 10 mutants."],
    ),
    "SideQuest_14": (
        "Red Alert",
        [
            "Red ash rolls down from the heights",
            "and the creatures in it have caught fire.",
            "They seem to enjoy it.",
        ],
        ["Slay 10 fire-touched foes."],
    ),
    "SideQuest_15": (
        "They DEFEND?!",
        [
            "Goblins with shields now.",
            "Somebody has been teaching them.",
            "Unteach them.",
        ],
        ["Slay 12 goblin guards."],
    ),
    "SideQuest_16": (
        "Lost Heirloom",
        [
            "Grandma's ring was stolen by a goblin",
            "who smells of smoke and runs with",
            "the frost boars. Only one like him.",
        ],
        ["Find the smoky thief", "and the ring."],
    ),
    "SideQuest_17": (
        "Secret Potion I",
        [
            "The alchemist needs slime jelly,",
            "three colours, very fresh.",
            "Do not ask what it is for.",
        ],
        ["Collect 8 jellies from slimes."],
    ),
    "SideQuest_18": (
        "Challenge II",
        [
            "The arena calls again, and this time",
            "the crowd has brought giants.",
            "Win, and the crowd brings gold.",
        ],
        ["Win the ring:", "slay 16 challengers."],
    ),
    "SideQuest_19": (
        "Venom Arrows",
        [
            "Archers with burning and shining arrows",
            "hold the jungle paths. Nobody gets",
            "through without a hole in the hat.",
        ],
        ["Slay 10 archers."],
    ),
    "SideQuest_20": (
        "Secret Potion II",
        [
            "One more ingredient, they say:",
            "venom sacs, from maggots that bite back.",
            "Carry them at arm's length.",
        ],
        ["Collect 6 venom sacs."],
    ),
    "SideQuest_21": (
        "Most Wanted",
        [
            "The torch-bearing chieftain burnt",
            "three barns and a wedding cake.",
            "There is a price on his head.",
        ],
        ["Defeat the torch chieftain."],
    ),
    "SideQuest_22": (
        "The Slime King",
        [
            "All slimes answer to one,",
            "and this one is on fire.",
            "He keeps court in the heights.",
        ],
        ["Defeat the fiery slime king."],
    ),
    "SideQuest_23": (
        "Hunting Season IV",
        [
            "The last and wildest boars",
            "of the season, in three colours.",
            "The feast will be legendary.",
        ],
        ["Slay 15 boars."],
    ),
    "SideQuest_24": (
        "Giant Problems",
        [
            "Now there are two of them:",
            "one freezes the pass, one melts it.",
            "The road is a puddle.",
        ],
        ["Defeat 2 giants."],
    ),
    "SideQuest_25": (
        "Deathly Duo",
        [
            "The slime king and the chieftain",
            "have made friends. It was bound to",
            "happen. Unmake it.",
        ],
        ["Defeat the slime king", "and the chieftain."],
    ),
    "SideQuest_26": (
        "Overnourished",
        [
            "Something ancient has been eating",
            "everything in the rotten heart,",
            "and it has grown very, very large.",
        ],
        ["Slay the ancient slime."],
    ),
    "SideQuest_27": (
        "Goblin Legion",
        [
            "The goblins march in ranks now,",
            "in three colours, with a drum.",
            "It is almost impressive.",
        ],
        ["Slay 30 goblins."],
    ),
    "SideQuest_28": (
        "Nightmare",
        [
            "You behold a terrifying vision in your sleep.",
            "A door of gold, three locks, three keys,",
            "and a dead king who keeps the last.",
            "You wake with frost on your pillow.",
            "That is never a good start.",
        ],
        ["Find 3 golden keys"],
    ),
    "SideQuest_29": (
        "Annihilator",
        [
            "The giants have woken their oldest",
            "guardian, and it is in a mood.",
            "Leave nothing of it standing.",
        ],
        ["Defeat the annihilator."],
    ),
    "SideQuest_30": (
        "Prophecy Brew",
        [
            "The prophet needs a brew of his own:",
            "fire jelly, frost jelly, and courage.",
            "He will supply the courage. Later.",
        ],
        ["Collect 10 jellies."],
    ),
    "SideQuest_31": (
        "The Sting",
        [
            "The venom maggots have a sting",
            "and they are not shy with it.",
            "Draw their teeth.",
        ],
        ["Slay 10 venom maggots."],
    ),
    "SideQuest_32": (
        "Slay Some Slimes",
        [
            "Just slimes. Lots of them.",
            "Three marshes full. The village",
            "would like its boots back.",
        ],
        ["Slay 25 slimes."],
    ),
    "SideQuest_33": (
        "Turning the Tables",
        [
            "The hunters have become the hunted:",
            "archers and boars that stalk our",
            "trappers from the jungle to the heights.",
        ],
        ["Slay 20 hunters."],
    ),
    "CrystalQuest_1": ("shou ji shui jing", ["shou ji shui jing"], ["shou ji shui jing"]),
    "NetworkQuest_1": (
        "Baddest Piggies",
        [
            "Boars in a herd, too many for one.",
            "Bring friends, and bring an appetite.",
        ],
        ["Slay 20 boars together."],
    ),
    "NetworkQuest_2": (
        "Raid the Raiders",
        [
            "Strike the goblin camp with friends",
            "before the goblins strike ours.",
        ],
        ["Slay 30 goblins."],
    ),
    "NetworkQuest_3": (
        "Shakin' and Quakin'",
        [
            "The giants stamp in the heights",
            "and the village shakes. Stamp back.",
        ],
        ["Defeat 3 giants."],
    ),
    "NetworkQuest_4": (
        "Ancient Terror",
        [
            "An ancient slime has woken,",
            "and it has woken hungry.",
        ],
        ["Slay the ancient slime."],
    ),
    "NetworkQuest_5": (
        "The Cursed King",
        [
            "A long-dead king has returned as a vengeful skeleton.",
            "His crypt is cold and his guards",
            "still stand their watch.",
            "Gather your friends",
            "and end his reign.",
        ],
        ["Slay 1 skeleton king."],
    ),
}


def levels():
    out = {"MainQuest_1": (8, 2)}
    for m in c.MISSIONS:
        out[m.name] = (m.number, m.lv)
    for name, lv, _, _, number, _ in c.NETWORK:
        out[name] = (number, lv)
    return out


def rows():
    """name: (title, description, amount, level, summary), texts joined by line feeds. A hunt's or a gathering's
    summary names the number its aim asks, whatever its words say."""
    out = {}
    for name, (number, lv) in levels().items():
        title, description, summary = WORDS[name]
        m = c.BY_NAME.get(name)
        if m and m.kind in ("hunt", "gather") and name not in c.AS_WRITTEN:
            summary = [re.sub(r"\d+", str(number), summary[0], count=1)] + summary[1:]
        out[name] = (title, "\n".join(description), f"x {number}", f"Level: {lv}", "\n".join(summary))
    return out
