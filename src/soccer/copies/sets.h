#pragma once

#include "soccer/core/match_set.h"

// The other sets of the soccer game, each as what sets it apart. No menu leads to them; `buildMatch` builds
// any.
namespace thistlecap::soccer {

// The Game1 to Game3 sets. Their people flick with the shooters of the target games, which tell no manager
// of a flick: their turns end when the time bar is empty, or with a goal.

void addPenaltyKicker(Object& disc);
void addCurlingShooter(Object& disc);
void addGolfShooter(Object& disc);

inline constexpr MatchSet game1Set{.manager = Manager::GlobalGameManagerGame1,
                                   .addShooter = addPenaltyKicker};
inline constexpr MatchSet game2Set{.manager = Manager::GlobalGameManagerGame2,
                                   .addShooter = addCurlingShooter};
inline constexpr MatchSet game3Set{.manager = Manager::GlobalGameManagerGame3, .addShooter = addGolfShooter};

// The CPU teams.

/// Takes the two first teams, whatever was chosen, and stays where the scene put it.
inline constexpr CpuRules OpponentAI1{.overwritesTeams = true, .linesUp = false, .hitObeysSfx = true};
inline constexpr CpuRules OpponentAIQuorv1{.overwritesTeams = true, .hitObeysSfx = true};
inline constexpr CpuRules OpponentAI1Quorv1 = OpponentAI1;
inline constexpr CpuRules OpponentAI2Quorv1 = OpponentAI1;
inline constexpr CpuRules OpponentAIS1 = OpponentAI1;
inline constexpr CpuRules OpponentAIS1Quorv1 = OpponentAI1;

// The numbered managers, which play with Table Soccer's own pieces.

inline constexpr SideNames spacedNames{"Player 1", "Player 2", "CPU"};

inline constexpr MatchSet manager1Set{.manager = Manager::GlobalGameManager1,
                                      .regroup = Regroup::People,
                                      .launchVolume = baseSet.launchVolume,
                                      .ball = baseSet.ball,
                                      .cpu = OpponentAI1};

inline constexpr MatchSet manager2Set{.manager = Manager::GlobalGameManager2,
                                      .names = spacedNames,
                                      .ballChallengeLengths = MatchLengths{60, 180, 300},
                                      .obeysSfx = true,
                                      .crowdChants = false,
                                      .warnsOfLowTime = true,
                                      .regroupSound = true,
                                      .bannerExit = -45,
                                      .ball = baseSet.ball,
                                      .cpu = baseSet.cpu};

/// Ball Challenge's plain manager for two sides, whose every match is a draw.
inline constexpr MatchSet ballChallenge1Set{.manager = Manager::GameManagerSBallChallage1,
                                            .names = spacedNames,
                                            .ballChallengeLengths = MatchLengths{180, 300, 480},
                                            .obeysSfx = true,
                                            .keepsOnlyTime = true,
                                            .crowdChants = false};

// The Quorv1 set, and the three variants of its manager.

inline constexpr FlickRules playerControllerQuorv1{.teamDivisor = 35, .cut = 0.85f};
inline constexpr BallRules BallManagerQuorv1{.postObeysSfx = true};

inline constexpr MatchSet quorv1Set{.manager = Manager::GlobalGameManagerQuorv1,
                                    .names = spacedNames,
                                    .obeysSfx = true,
                                    .crowdChants = false,
                                    .flick = playerControllerQuorv1,
                                    .launchVolume = 0,
                                    .ball = BallManagerQuorv1,
                                    .cpu = OpponentAIQuorv1};

inline constexpr MatchSet manager1Quorv1Set{.manager = Manager::GlobalGameManager1Quorv1,
                                            .regroup = Regroup::People,
                                            .flick = playerControllerQuorv1,
                                            .launchVolume = 0,
                                            .ball = BallManagerQuorv1,
                                            .cpu = OpponentAI1Quorv1};

inline constexpr MatchSet s1Quorv1Set{.manager = Manager::GlobalGameManagerS1Quorv1,
                                      .showsGoals = false,
                                      .regroup = Regroup::People,
                                      .flick = playerControllerQuorv1,
                                      .launchVolume = 0,
                                      .ball = BallManagerQuorv1,
                                      .cpu = OpponentAIS1Quorv1};

inline constexpr MatchSet s1Set{.manager = Manager::GlobalGameManagerS1,
                                .showsGoals = false,
                                .regroup = Regroup::Nobody,
                                .launchVolume = baseSet.launchVolume,
                                .ball = baseSet.ball,
                                .cpu = OpponentAIS1};

/// Table Soccer's own manager, against the Quorv1 set's spare CPU.
inline constexpr MatchSet cpu2Quorv1Set = [] {
    MatchSet set = baseSet;
    set.cpu = OpponentAI2Quorv1;
    return set;
}();

} // namespace thistlecap::soccer
