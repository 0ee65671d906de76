// foreach and unique over random arrays, array size constraints and array reduction methods in constraints.
module cn_foreach_unique;
  class a_c;
    rand int vals [];
    rand bit [3:0] ids [4];
    constraint sz { vals.size() inside {[2:5]}; }
    constraint each { foreach (vals[i]) vals[i] inside {[0:9]}; }
    constraint ordered { foreach (vals[i]) if (i > 0) vals[i] >= vals[i-1]; }
    constraint distinct { unique {ids}; }
    constraint total { vals.sum() < 30; ids.sum() with (int'(item)) > 4; }
  endclass
  a_c o;
  initial begin
    o = new;
    void'(o.randomize());
  end
endmodule
