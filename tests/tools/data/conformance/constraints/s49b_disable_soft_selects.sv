// disable soft on a selected element, a slice, an element of a member array of a handle and an
// element indexed by a foreach variable, beside the plain name; and implications whose
// constraint set is empty braces, plain and nested under if and foreach.
class s49b_dss_cfg;
  rand int lanes [4];
  rand int depth;
  constraint c_lanes { foreach (lanes[i]) soft lanes[i] == i; soft depth == 8; }
endclass
class s49b_dss_item;
  rand int data [6];
  rand int width;
  rand bit fast, wide;
  rand s49b_dss_cfg cfg;
  constraint c_soft { foreach (data[i]) soft data[i] inside {[0:9]}; soft width == 4; }
  constraint c_elem { disable soft data[0]; data[0] == 15; }
  constraint c_slice { disable soft data[2:3]; }
  constraint c_member { disable soft cfg.lanes[1]; disable soft cfg.depth; }
  constraint c_loop { foreach (data[k]) if (k > 3) { disable soft data[k]; } }
  constraint c_name { disable soft width; width inside {[1:16]}; }
  constraint c_empty { fast -> { } wide -> {} }
  constraint c_nested { if (fast) { wide -> { } } foreach (data[j]) (j == 5) -> { } }
  function new();
    cfg = new;
  endfunction
endclass
