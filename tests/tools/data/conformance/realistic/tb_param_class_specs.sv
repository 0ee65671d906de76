// Parameterised class idioms of verification libraries: classes extending a specialisation,
// static members per specialisation, const and static const members, extern methods with
// default arguments defined out of the class, pure virtual methods in virtual classes, nested
// typedefs of parameters, interface classes implemented by parameterised classes, and this/super
// through several levels.
package pcls_pkg;
  interface class shape_if;
    pure virtual function real area();
    pure virtual function string label();
  endclass

  interface class sided_if;
    pure virtual function int unsigned sides();
  endclass

  interface class polygon_if extends shape_if, sided_if;
    pure virtual function real perimeter();
  endclass

  virtual class shape_base #(type COORD = real, int unsigned N = 0) implements polygon_if;
    typedef COORD coord_t;
    typedef shape_base #(COORD, N) this_base_t;
    static int unsigned instances;
    static const string KIND = "shape";
    const int unsigned serial;
    protected coord_t pts_x[N], pts_y[N];

    function new();
      serial = instances++;
    endfunction

    pure virtual function real area();

    virtual function string label();
      return $sformatf("%s#%0d(%0d)", KIND, serial, N);
    endfunction

    virtual function int unsigned sides();
      return N;
    endfunction

    extern virtual function real perimeter();
    extern function void set_point(int unsigned i, coord_t x, coord_t y = coord_t'(0));
    extern static function int unsigned count(bit reset = 0);
  endclass

  function real shape_base::perimeter();
    real p = 0;
    for (int unsigned i = 0; i < N; i++) begin
      int unsigned j = (i + 1) % N;
      p += $sqrt((pts_x[j] - pts_x[i]) ** 2 + (pts_y[j] - pts_y[i]) ** 2);
    end
    return p;
  endfunction

  function void shape_base::set_point(int unsigned i, coord_t x, coord_t y = coord_t'(0));
    if (i >= N) begin
      $error("%s: point %0d of %0d", label(), i, N);
      return;
    end
    pts_x[i] = x;
    pts_y[i] = y;
  endfunction

  function int unsigned shape_base::count(bit reset = 0);
    count = instances;
    if (reset) instances = 0;
  endfunction

  class triangle extends shape_base #(real, 3);
    function new(real b = 1.0, real h = 1.0);
      super.new();
      set_point(0, 0.0);
      set_point(1, b);
      set_point(2, b / 2, h);
    endfunction
    virtual function real area();
      return 0.5 * (pts_x[1] - pts_x[0]) * pts_y[2];
    endfunction
    virtual function string label();
      return {"tri:", super.label()};
    endfunction
  endclass

  class rect #(type C = real) extends shape_base #(.COORD(C), .N(4));
    function new(C w, C h);
      super.new();
      this.set_point(0, 0);
      this.set_point(1, w);
      this.set_point(2, w, h);
      this.set_point(3, 0, h);
    endfunction
    virtual function real area();
      return real'(pts_x[1]) * real'(pts_y[2]);
    endfunction
  endclass

  class square extends rect #(int);
    function new(int s);
      super.new(s, s);
    endfunction
    virtual function string label();
      return $sformatf("square %s area %0.1f", super.label(), area());
    endfunction
  endclass

  // A typed collection with a comparison passed as a type parameter.
  class by_area #(type T = shape_if);
    static function bit lt(T a, T b);
      return a.area() < b.area();
    endfunction
  endclass

  class sorted_bag #(type T = shape_if, type CMP = by_area #(T));
    protected T items[$];
    function void add(T it);
      int at = items.size();
      foreach (items[i])
        if (CMP::lt(it, items[i])) begin
          at = i;
          break;
        end
      items.insert(at, it);
    endfunction
    function T smallest();
      return items.size() ? items[0] : null;
    endfunction
    function int size();
      return items.size();
    endfunction
    function real total(bit use_perimeter = 0);
      polygon_if p;
      total = 0;
      foreach (items[i])
        if (use_perimeter && $cast(p, items[i])) total += p.perimeter();
        else total += items[i].area();
    endfunction
  endclass

  typedef sorted_bag #(shape_if) shape_bag_t;
  typedef rect #(shortint) small_rect_t;
endpackage

module tb_param_class_specs;
  import pcls_pkg::*;

  initial begin
    triangle t = new(3.0, 4.0);
    square sq = new(2);
    small_rect_t r = new(3, 5);
    rect #(real) rr = new(1.5, 2.5);
    shape_bag_t bag = new();
    shape_if s;
    sided_if sd;
    polygon_if pg;
    shape_base #(real, 3) tb;

    bag.add(t);
    bag.add(sq);
    bag.add(r);
    bag.add(rr);
    s = bag.smallest();
    if (!$cast(sd, s)) $error("a shape without sides");
    pg = sq;
    tb = t;
    $display("%0d shapes, smallest %s with %0d sides, total area %0.2f, perimeters %0.2f", bag.size(), s.label(),
             sd.sides(), bag.total(), bag.total(.use_perimeter(1)));
    $display("%s / %s / %0.2f", pg.label(), tb.label(), tb.perimeter());
    $display("triangles %0d, int rects %0d, shortint rects %0d, kind %s", shape_base#(real, 3)::count(),
             shape_base#(int, 4)::instances, small_rect_t::count(.reset(1)), triangle::KIND);
    t.set_point(5, 1.0);
  end
endmodule
