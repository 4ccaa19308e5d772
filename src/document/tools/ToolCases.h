#pragma once

struct ToolCall;

// The cases of the tool engine, one function per tool. A tool gets its case by declaring
// it here and taking its place in ApplyTool's table.

void CursorTool(const ToolCall& call);
void PenTool(const ToolCall& call);
void GradientTool(const ToolCall& call);
void FloodfillTool(const ToolCall& call);
void EyedropperTool(const ToolCall& call);
void RectangleTool(const ToolCall& call);
void CircleTool(const ToolCall& call);
void SelectAreaTool(const ToolCall& call);
void CropTool(const ToolCall& call);
void AirbrushTool(const ToolCall& call);
void BrightenTool(const ToolCall& call);
void BlurTool(const ToolCall& call);
void TextTool(const ToolCall& call);
