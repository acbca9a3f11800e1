#pragma once

// The app shell: the login screen (login/), the home screen (home/), the profile section (profile/) and the
// push-alert composer (push/). Each folder is one screen with its records and its QML.
