// The browser's own back button, for the browser tests: it goes back as a player's press does,
// past the entries the browser judges a page added to trap the player. Pages have no such call
// of their own (history.back() and the DevTools protocol's history walk take every entry).
self.tabOf = async (url) => {
  const tabs = await chrome.tabs.query({});
  return tabs.filter((t) => t.url.startsWith(url)).map((t) => t.id).sort((a, b) => b - a)[0];
};
// Returns at once: the press's own promise settles late or never for an entry of the same page.
self.pressBack = (tab) => {
  chrome.tabs.goBack(tab).catch(() => {});
};
