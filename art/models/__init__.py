"""The toy-soldier models that the battlefield and the story share. They import only inside Blender.

A model is a function that returns a `shapes.Mesh`; `mesh.place(matrix)` puts it into the scene. Z is up, the
ground is z = 0 and a soldier is 1.9 tall. Figures face +Y, with their right hand towards +X; buildings and
barricades show their front to -Y. Angles are degrees.

    soldier(soldier_poses.fire(0.0), SERGEANT, "shout").place(move(2, 0, 0) @ turn(yaw=-90))
    shambler(zombie_poses.shamble(0.3), outfit=2).place(move(6, 1, 0) @ turn(yaw=90))
"""
