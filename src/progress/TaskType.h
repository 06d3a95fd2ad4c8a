#pragma once
// The task kinds and states. A TaskType is either a counter (its records count AddTaskCount calls)
// or a state check (its records read another model when checked); TaskProxy.h lists which.

enum class TaskType : int {
    Task1 = 1, Task2, Task3, Task4, Task5, Task6, Task7, Task8, Task9, Task10, Task11, Task12, Task13,
    Task14, Task15, Task16, Task17, Task18, Task19, Task20, Task21, Task22, Task23, Task24, Task25, Task26,
};

enum class TaskState : int { Executing = 0, Complete = 1, GetReward = 2 };

enum class TaskListType : int { None = 0, Main = 1, Day = 2 };
