// The player of the company's videos: the clip named by the page (data-video) or by its address (?v=name), from the
// folder of clips beside this script.
(() => {
    const clips = new URL("videos/", document.currentScript.src);
    const name = document.body.dataset.video || new URLSearchParams(location.search).get("v") || "";
    const video = document.querySelector("video");
    const play = document.querySelector(".play");
    const unavailable = () => {
        video.remove();
        play.remove();
        document.body.insertAdjacentHTML("beforeend", "<p class=\"missing\">Este video no está disponible.</p>");
    };
    if (!/^[a-z0-9-]+$/.test(name)) {
        unavailable();
        return;
    }
    video.addEventListener("error", unavailable);
    video.src = new URL(name + ".webm", clips).href;
    play.addEventListener("click", () => {
        video.controls = true;
        video.play();
    });
    video.addEventListener("play", () => { play.hidden = true; });
    video.addEventListener("ended", () => {
        if (document.fullscreenElement)
            document.exitFullscreen();
        video.controls = false;
        play.hidden = false;
    });
})();
