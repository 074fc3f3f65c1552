#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

// Every running action of every node, stepped once a frame in the order they were started.
// Actions, their targets and the list itself may be changed by the actions while they run.
class ActionManager {
  public:
    ActionManager() = default;
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

  private:
    struct Entry {
        Action* action;  // retained; nullptr once removed
        Node* target;
        bool paused;
    };
    void removeAt(size_t index);
    void compact();

    std::vector<Entry> _entries;
    bool _updating = false;
    bool _needsCompact = false;
};

}  // namespace engine
