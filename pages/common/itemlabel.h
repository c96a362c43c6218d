// Labels of fields that repeat per channel, contact or loop, for the messages that name a
// field ("通道2滤波系数超出范围(0～255)"). Fields keep a pointer to their label, so the text
// is kept for the life of the program; equal texts share one copy.
#pragma once

// ItemLabel("通道%d", 2, "滤波系数") is "通道2滤波系数".
const char* ItemLabel(const char* itemFormat, int number, const char* label);
