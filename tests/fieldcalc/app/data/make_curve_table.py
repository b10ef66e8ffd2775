# Made curve_table.xls with xlwt; the tests only read that.
import xlwt

book = xlwt.Workbook()


def add_sheet(name, heading_rows, points):
    sheet = book.add_sheet(name)
    sheet.write(0, 0, "直线、曲线及转角表")
    for column, title in enumerate(["交点号", "X", "Y", "交点桩号", "转角", "半径", "缓和曲线长"]):
        sheet.write(heading_rows - 2, column, title)
    row = heading_rows
    for point in points:
        for column, value in enumerate(point):
            sheet.write_merge(row, row + 1, column, column, value)
        row += 2
    sheet.write(row + 1, 0, "编制:")


book.add_sheet("封面")
add_sheet("直曲表001", 6, [
    ["起点", 3380000, 511000, "K5+000", "", "", ""],
    ["JD1", 3380420.1234, 511560.5678, "K5+700.553", "右,41°45′", 600, 100],
    ["JD2", 3380350, 512380, "K6+499.5", "左,55°21′", 450.5, 80],
])
add_sheet("直曲表002", 8, [
    ["JD3", "3380980.000", "512900.000", 7281.25, "右,16°21′", 1500, 0],
    ["终点", 3381400, 513520, "K8+028.1", "", "", ""],
    ["", "", "", "", "", "", ""],
])
book.save("curve_table.xls")
