// The stage plans of the menu's panels. Each fills an empty node.
#pragma once

namespace bawl {

class Node;

namespace menu {

// Over an island.
void MainButtons(Node& root);
void WorldMap(Node& root);
void MinigameSelector(Node& root);
void News(Node& root);
void NeedPrompt(Node& root);
void Album(Node& root);
void DailyTasks(Node& root);

// The first run.
void TermsToAccept(Node& root);
void TermsToRead(Node& root);
void Slides(Node& root);

// For grown-ups.
void Settings(Node& root);
void RateUs(Node& root);
void UpdateNotice(Node& root);

// Over everything.
void LoadingPictures(Node& root);
void MessageBox(Node& root);
void Toast(Node& root);
void FlyingRewards(Node& root);
void AdLoading(Node& root);

}  // namespace menu
}  // namespace bawl
