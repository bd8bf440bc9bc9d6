// How the page marks the map: the colours of the path command's layers and
// of the explorer's view, so that the three look alike.
export const look = {
  closedTint: 'rgba(30, 100, 235, 0.4706)',   // 120 of 255
  openTint: 'rgba(255, 150, 0, 0.6275)',      // 160 of 255
  propagatedFrame: 'rgb(215, 0, 215)',
  propagatedInset: 2,
  propagatedWidth: 2,
  expandingFill: 'rgb(255, 230, 0)',
  expandingEdge: 'rgb(0, 0, 0)',
  opened: 'rgb(0, 190, 255)',
  improved: 'rgb(140, 60, 255)',
  propagated: 'rgb(215, 0, 215)',
  pushedDown: 'rgb(215, 0, 215)',
  route: 'rgb(60, 60, 60)',
  shortest: 'rgba(120, 200, 0, 0.82)',
  path: 'rgb(0, 0, 0)',
  startFill: 'rgb(0, 200, 0)',
  destinationFill: 'rgb(20, 20, 20)',   // a diamond of a colour no tile has: tile 4 is red
  markerEdge: 'rgb(255, 255, 255)',
  heatInset: 1,
  band: 'rgb(255, 255, 255)',
  places: 'rgb(0, 0, 0)',
};
