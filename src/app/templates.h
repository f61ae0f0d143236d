#pragma once

// Makes the templates of every feature known under their asset paths.
void RegisterTemplates();
