# Made site.dxf and site_points.txt with ezdxf; the tests only read those two.
# Each line of the table is a colour number and a point that ezdxf has on a curve of that colour.
import ezdxf
from ezdxf.disassemble import recursive_decompose
from ezdxf.math import Vec3

doc = ezdxf.new("R2000")
doc.encoding = "gbk"
model = doc.modelspace()
origin = Vec3(500000, 2500000)


def at(x, y):
    return origin + Vec3(x, y)


def color(number):
    return {"color": number}


mark = doc.blocks.new("Mark", base_point=(10, 20))
mark.add_line((10, 20), (18, 23), color(1))
mark.add_circle((12, 24), 3, color(3))
mark.add_arc((10, 20), 6, 200, 20, dxfattribs=color(4))
mark.add_lwpolyline([(6, 16), (9, 16), (9, 18)], close=True, dxfattribs=color(5))
pair = doc.blocks.new("Pair", base_point=(-2, 1))
pair.add_blockref("Mark", (0, 0), {"rotation": 30})
pair.add_blockref("Mark", (18, 0), {"xscale": -0.5, "yscale": 0.5})
model.add_blockref("Mark", at(15, 85), {"xscale": 1.5, "yscale": 0.8, "rotation": 25})
model.add_blockref("Mark", at(45, 85), {"xscale": 2, "rotation": -90})
model.add_blockref("Pair", at(120, 80), {"xscale": -1.5, "yscale": 1.5, "rotation": 340})

model.add_ellipse(at(20, 55), (15, 8), 0.01, dxfattribs=color(6))
model.add_ellipse(at(55, 55), (-9, 12), 0.5, 1, 5, color(30))
wave = [at(75 + 8 * i, 45 + 20 * (i % 2)) for i in range(6)]
model.add_open_spline(wave, dxfattribs=color(140))
loop = [at(125, 45), at(148, 45), at(148, 68), at(135, 70), at(125, 60)]
model.add_spline(dxfattribs=color(200)).set_closed(loop)

with open("site_points.txt", "w") as table:
    for entity in recursive_decompose(model):
        kind = entity.dxftype()
        if kind == "LINE":
            points = [entity.dxf.start, entity.dxf.end]
        elif kind == "LWPOLYLINE":
            points = entity.vertices_in_wcs()
        elif kind == "CIRCLE":
            points = entity.vertices([10, 130, 250])
        elif kind == "ARC":
            points = entity.vertices(entity.angles(3))
        elif kind == "ELLIPSE":
            points = entity.vertices(entity.params(5))
        else:
            curve = entity.construction_tool()
            knots = curve.knots()
            first, last = knots[curve.degree], knots[curve.count]
            steps = 15 * curve.count - 1
            points = [curve.point(first + (last - first) * i / steps) for i in (0, 11, 40, 67, steps)]
        for point in points:
            table.write(f"{entity.dxf.color} {point.x:.6f} {point.y:.6f}\n")

quarter = model.add_hatch(color=40).paths.add_edge_path()
quarter.add_line(at(10, 10), at(10, 20))
quarter.add_arc(at(10, 10), 10, 0, 90, ccw=False)
quarter.add_line(at(20, 10), at(10, 10))
doc.layers.add("注记", color=12)
model.add_text("控制点1", height=5, dxfattribs={"layer": "注记", "insert": at(30, 10)})
model.add_mtext("北街", {"layer": "注记", "insert": at(62, 15), "char_height": 6, "rotation": 30})
model.add_linear_dim(at(90, 20), at(90, 8), at(135, 8), override={"dimtxt": 4, "dimasz": 3}).render()

model.dxf.extmin = at(0, 0)
model.dxf.extmax = at(150, 100)
doc.saveas("site.dxf")
