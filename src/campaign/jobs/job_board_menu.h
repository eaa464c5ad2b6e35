#pragma once

#include "engine/core/forward.h"
#include "meta/hub/menu.h"

namespace tarnwick {

class JobBoard;
struct PlayerReachedJobBoardEvent;

/// Shows the bounty jobs, starts them and pays them.
class JobBoardMenu : public Menu {
public:
    JobBoard* board = nullptr;
    /// The job last accepted; empty once there are new jobs.
    Handle<BattleDefinition> currentJob;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void GenerateNewJobs();
    /// Grants the current job's rewards.
    void CompleteJob();

private:
    void OnCreate() override;
    void ShowJobBoard(const PlayerReachedJobBoardEvent& arrival);
    void RenderJobs();
    void AcceptJob(int index);
    void InfoButtonPressed();

    /// It has a row for each job.
    Handle<GameObject> _jobBoardPanel;
};

}  // namespace tarnwick
