// Logic of the show is added here.
