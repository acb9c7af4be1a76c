#pragma once

/// Registers the scene "RenderCheck": one of everything the renderer draws, for checking a graphics driver.
void RegisterRenderCheckScene();
