"""The story of Lantern Farm: for each picture, the shot in `shots/` that it shows and the words laid over it."""

from story.lettering import (
    BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, STENCIL, TOP_RIGHT, Diary, Eyepieces, Noise, Plain, Says, Title,
)

HALE, DUNN, WREN, TIBBS, MAJOR = "Sgt Hale", "Cpl Dunn", "Wren", "Tibbs", "The Major"
PANELS = {
    "SplashScreen-default.png": ("last_stand.key_art", Title("STAND TO", "HOLD UNTIL RELIEVED")),
    "intro-panel1.jpg": (
        "arrival.against_the_tide",
        Diary("From the diary of Pte Tibbs, October 1918."),
        Diary("Everyone with any sense was\ngoing down to the ferry.\nWe were going the other way.", BOTTOM_RIGHT),
    ),
    "intro-panel2.jpg": (
        "arrival.orders",
        Diary("Our orders ran to two sentences.\nThe Sergeant checked the back for more."),
    ),
    "intro-panel3.jpg": (
        "arrival.first_sight",
        Says(DUNN, "Hold it against who, Sarge?\nThe war's forty miles off.", (240, 120)),
        Says(HALE, "They didn't say.", (500, 225)),
    ),
    "intro-panel4.jpg": (
        "arrival.inspection",
        Diary("The garrison was one hen. She inspected us\nand was not impressed."),
        Diary("We call her the Brigadier.", BOTTOM_RIGHT),
    ),
    "intro-panel5.jpg": (
        "arrival.lighting_the_lamp",
        Diary("I lit the lamp myself. Corporal Dunn put the kettle on."),
        Diary("It looked like being a quiet week.", BOTTOM_RIGHT),
    ),
    "intro-panel6.jpg": (
        "arrival.the_churchyard",
        Diary("There is a churchyard to the east of the farm.", TOP_RIGHT),
        Diary("At ten past four it began to empty.", BOTTOM_LEFT),
    ),
    "intro-panel7.jpg": (
        "arrival.stand_to",
        Says(TIBBS, "Sarge, those\npeople are dead.", (190, 120)),
        Says(HALE, "Then they've no business on my farm.\nFace east! STAND TO!", (690, 120)),
    ),
    "CUTSCENE2-panel1.jpg": (
        "first_days.war_won",
        Says(DUNN, "Well, that's the end of the world\nseen to. Who's for tea?", (430, 110)),
    ),
    "CUTSCENE2-panel2.jpg": (
        "first_days.counting",
        Diary("The Sergeant let his go cold.\nHe was counting the holes\nin the churchyard.", TOP_RIGHT),
    ),
    "CUTSCENE2-panel3.jpg": (
        "first_days.through_the_glasses",
        Eyepieces(),
        Diary("Then he turned round and counted something else.", BOTTOM),
    ),
    "CUTSCENE2-panel4.jpg": (
        "first_days.about_turn",
        Says(HALE, "That was only the first of them.\nEverything to the west side!", (330, 110)),
        Says(DUNN, "I'd just got it level.", (850, 130)),
    ),
    "CUTSCENE1-panel1.jpg": (
        "first_days.four_hundred_yards",
        Says(DUNN, "One by the mill, coming from the west.\nFour hundred yards. Can't be done.", (380, 110)),
    ),
    "CUTSCENE1-panel2.jpg": (
        "first_days.taking_aim",
        Diary("Private Wren, who had not\nspoken since Tuesday,\nasked him to move his mug.", TOP_RIGHT),
    ),
    "CUTSCENE1-panel3.jpg": (
        "first_days.the_shot",
        Noise("CRACK!", (250, 310), 12),
        Diary("It could be done.", BOTTOM_RIGHT),
    ),
    "CUTSCENE1-panel4.jpg": (
        "first_days.pheasants",
        Says(HALE, "Where did you\nlearn that?", (250, 100)),
        Says(WREN, "His Lordship's\npheasants, Sarge.", (880, 100)),
        Diary("So we have a sharp-shooter. He fires at what\nthe Sergeant points at, and at nothing else.", BOTTOM),
    ),
    "CUTSCENE3-panel1.jpg": (
        "first_days.dead_beat",
        Diary("Three attacks and no sleep. Dunn has been\nhammering the same nail for ten minutes.\nIt is a button."),
    ),
    "CUTSCENE3-panel2.jpg": (
        "first_days.sleep_in_turns",
        Says(HALE, "Tired men miss. You'll sleep in turns,\nin a bed, and that's an order.", (470, 100)),
        Diary("They are coming from east and west now.", BOTTOM_RIGHT),
    ),
    "CUTSCENE4-panel1.jpg": (
        "nights.the_only_light",
        Diary("The first night. Ours is\nthe only light for twenty miles.", TOP_RIGHT),
    ),
    "CUTSCENE4-panel2.jpg": (
        "nights.round_the_brazier",
        Says(TIBBS, "Do they sleep,\nCorporal?", (260, 110)),
        Says(DUNN, "They've had their sleep, son.\nThat's the trouble.", (820, 120)),
    ),
    "CUTSCENE4-panel3.jpg": (
        "nights.two_by_two",
        Diary("Then the woods lit up, two by two.", TOP_RIGHT),
    ),
    "CUTSCENE4-panel4.jpg": (
        "nights.under_the_flare",
        Says(HALE, "East and west! The dark will tire you,\nso stay close and wait for it.", (400, 110)),
    ),
    "CUTSCENE5-panel1.jpg": (
        "nights.weathercock",
        Diary("At two the Brigadier\ngot on the roof\nand stared north."),
        Diary("She has not been wrong yet.", BOTTOM_RIGHT),
    ),
    "CUTSCENE5-panel2.jpg": (
        "nights.not_a_hedge",
        Says(WREN, "That hedge wasn't\nthere yesterday.", (240, 200)),
        Says(HALE, "That's not a hedge.\nNorth side, everyone.", (900, 215)),
    ),
    "CUTSCENE6-panel1.jpg": (
        "nights.the_well",
        Says(HALE, "If they take the well there's\nno water. We hold that too.", (270, 110)),
        Says(DUNN, "No water, no tea.\nThe SWINE.", (900, 130)),
    ),
    "CUTSCENE7-panel1.jpg": (
        "siege.ripples",
        Diary("Dawn. We had lived through\nthe night, and the tea\nwas shaking by itself.", TOP_RIGHT),
    ),
    "CUTSCENE7-panel2.jpg": (
        "siege.the_haystack",
        Diary("Something was coming out of the east.\nWe had taken it for a haystack.", BOTTOM_LEFT),
    ),
    "CUTSCENE7-panel3.jpg": (
        "siege.the_burst",
        Diary("We let it get as far as the wall."),
        Noise("BLORP!", (850, 510), 8),
    ),
    "CUTSCENE7-panel4.jpg": (
        "siege.green_all_over",
        Says(HALE, "New standing order. We shoot\nthose a long way off.", (300, 100)),
        Says(DUNN, "That was my\nbest wall.", (880, 100)),
    ),
    "CUTSCENE8-panel1.jpg": (
        "siege.the_bright_side",
        Says(DUNN, "Look on the bright side.\nThere can't be two that size.", (320, 150)),
        Says(TIBBS, "Corporal...", (860, 120)),
    ),
    "CUTSCENE8-panel2.jpg": (
        "siege.harvest",
        Diary("There were not two. I stopped counting at nine."),
        Diary("They will be here tomorrow. Today\nit is the usual sort, north and south.", BOTTOM_LEFT),
    ),
    "cutScenePlea.jpg": (
        "siege.last_pigeon",
        Diary("The telephone is dead and, unusually\nfor these parts, staying that way."),
        Diary("We sent our last pigeon:\nREQUEST RELIEF.\nNothing has come back.", BOTTOM_RIGHT),
    ),
    "CUTSCENE9-panel1.jpg": (
        "siege.the_watcher",
        Diary("There is a new one in the west.\nIt does not shamble."),
        Diary("It has sat there all evening, measuring our walls.", BOTTOM),
    ),
    "CUTSCENE9-panel2.jpg": (
        "siege.over_the_top",
        Says(DUNN, "It's going OVER!\nThat's cheating!", (790, 125)),
        Says(HALE, "Every rifle on it!", (960, 232)),
    ),
    "CUTSCENE10-panel1.jpg": (
        "siege.what_they_want",
        Says(WREN, "They walk right past the\nferry road, Sarge.\nIt's the lamp they want.", (200, 440)),
        Says(HALE, "I know. And every one\nthat comes here\nisn't going there.", (940, 460)),
    ),
    "CUTSCENE10-panel2.jpg": (
        "siege.surrounded",
        Diary("North, south, east and west. So that is what we are for."),
        Diary("Nobody put the lamp out. Dunn trimmed the wick.", BOTTOM_RIGHT),
    ),
    "OUTROBAD1-panel1.jpg": (
        "last_stand.fair_shares",
        Diary("The last of the cartridges,\nshared out. The last\nof the tea, likewise."),
    ),
    "OUTROBAD1-panel2.jpg": (
        "last_stand.oil_for_an_hour",
        Says(HALE, "The last boat goes in an hour. Put that\nlamp out and run. I'd not see you.", (340, 100)),
        Says(TIBBS, "It's got oil for\nan hour, Sarge.", (900, 120)),
    ),
    "OUTROBAD1-panel3.jpg": (
        "last_stand.all_of_them",
        Diary("They have come from every side.\nI think it is all of them."),
        Diary("If found, please send\nthis book to my mother.", (655, 640)),
    ),
    "OUTROBAD1-panel4.jpg": (
        "last_stand.sound_it",
        Says(HALE, "It's been an honour, God help me.\nSound it, Tibbs. STAND TO!", (600, 110)),
    ),
    "outroGood-panel1.jpg": (
        "relief.nothing_left",
        Diary("And then there was nothing left to shoot at.", BOTTOM),
    ),
    "outroGood-panel2.jpg": (
        "relief.the_lark",
        Diary("So quiet, I could hear\nthe rifles cooling.\nSomewhere a lark had\nthe nerve to start.", TOP_RIGHT),
    ),
    "outroGood-panel3.jpg": (
        "relief.roll_call",
        Diary("The Sergeant called the roll. After some\nof the names he left a gap, just in case.", TOP_RIGHT),
    ),
    "outroGood-panel4.jpg": (
        "relief.the_answer",
        Diary("At seven the pigeon came home."),
    ),
    "outroGood-panel5.jpg": (
        "relief.beautifully_clean",
        Diary("At eight came the relief, beautifully clean."),
    ),
    "outroGood-panel5B.jpg": (
        "relief.officially",
        Says(MAJOR, "Officially, Sergeant,\nnothing happened here.", (260, 100)),
        Says(HALE, "No, sir. It didn't happen\nthirty times.", (860, 100)),
    ),
    "outroGood-panel6.jpg": (
        "relief.good_lads",
        Diary("We buried our own where they would get the sun."),
        Diary("They have stayed where we put them. Good lads.", BOTTOM_RIGHT),
    ),
    "outroGood-panel7.jpg": (
        "relief.now_she_lays",
        Says(DUNN, "Not one egg all siege.\nNOW she lays.", (620, 110)),
        Diary("It went four ways.", BOTTOM_RIGHT),
    ),
    "outroGood-panel8.jpg": (
        "relief.stand_down",
        Says(HALE, "Stand down, lads.", (700, 120)),
        Diary("He put it out himself.", BOTTOM_RIGHT),
    ),
    "outroGood-panel9.jpg": (
        "relief.down_to_the_ferry",
        Diary("Everyone with any sense had gone down to the ferry."),
        Diary("At last, so did we.", BOTTOM_RIGHT),
    ),
    "outroGood-panel10.jpg": (
        "relief.a_light_in_the_window",
        Diary("The history books say it was influenza.\nI am an old man now, and I don't argue."),
        Diary("But I keep a light in the window.", BOTTOM_RIGHT),
        Plain("THE END", (215, 558), 54, STENCIL),
    ),
    "LOSTBuildingDestroyed-panel1.jpg": (
        "defeat.the_door_goes",
        Diary("The door went first. Dunn always said it would."),
    ),
    "LOSTBuildingDestroyed-panel2.jpg": (
        "defeat.the_lamp_falls",
        Diary("Then the lamp went over.", BOTTOM_RIGHT),
    ),
    "LOSTBuildingDestroyed-panel3.jpg": (
        "defeat.the_best_light",
        Diary("For a few minutes\nLantern Farm gave the\nbest light it ever had."),
    ),
    "LOSTBuildingDestroyed-panel4.jpg": (
        "defeat.towards_the_ferry",
        Diary("Then it was dark, and they began\nto turn towards the ferry.", BOTTOM_LEFT),
    ),
    # These four zoom much further, and each fades in over the last, so their words take turns at top and bottom.
    "LOSTLastMan-panel1.jpg": (
        "defeat.nobody_answers",
        Plain("The Sergeant called the roll. Nobody answered.", (568, 150), 24),
    ),
    "LOSTLastMan-panel2.jpg": (
        "defeat.one_round",
        Plain("One round left. He would make it count.", (568, 500), 24),
    ),
    "LOSTLastMan-panel3.jpg": (
        "defeat.over_the_bags",
        Plain('"Stand to," he said, to no one in particular.', (568, 140), 24),
    ),
    "LOSTLastMan-panel4.jpg": (
        "defeat.never_relieved",
        Plain("He was never relieved.", (568, 190), 30),
    ),
}
