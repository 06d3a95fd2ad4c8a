#pragma once
// Registration of the template feature (see README.md in this folder).

class TemplateFeature {
public:
    static void Register();
    static void Reset();
};
