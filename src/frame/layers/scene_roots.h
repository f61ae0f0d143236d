#pragma once

class Node;

// The fixed children of the canvas, bottom first. Each is as large as the canvas; all are made on first use.
Node& BackgroundRoot();  // "Canvas/GameBgLayer": the table's background
Node& CommonUIRoot();    // "Canvas/GameCommonUILayer": every screen
Node& TopRoot();         // "Canvas/GameTopLayer": the tip toast
Node& PoolRoot();        // "Canvas/UIObjectPool": idle pooled items
