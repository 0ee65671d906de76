// Bus items: the request the sequences send, with every kind of field the macros handle, and
// a burst that holds a request and its data beats.
`ifndef M47_ITEM_SVH
`define M47_ITEM_SVH

class m47_item extends m47_object;
  rand m47_kind_e kind;
  rand bit [15:0] addr;
  rand bit [31:0] data;
  rand bit [3:0]  strobe;
  string          origin = "seq";
  bit [7:0]       tags[$];
  string          notes[2];

  constraint c_kind { kind inside {M47_K_READ, M47_K_WRITE}; }
  constraint c_strobe { kind == M47_K_READ -> strobe == 4'hf; }

  `m47_object_utils(m47_item)

  function new(string name = "m47_item");
    super.new(name);
  endfunction

  `m47_fields_begin(m47_item)
    `m47_field_enum(m47_kind_e, kind, `M47_F_ALL)
    `m47_field_int(addr, `M47_F_ALL | `M47_F_HEX)
    `m47_field_int(data, `M47_F_DEFAULT)
    `m47_field_int(strobe, `M47_F_NOCMP)
    `m47_field_string(origin, `M47_F_PRINT | `M47_F_COPY)
    `m47_field_array_int(tags, `M47_F_ALL)
    `m47_field_sarray_string(notes, `M47_F_PRINT)
  `m47_fields_end
endclass

class m47_burst extends m47_item;
  rand int unsigned beats;
  rand bit [31:0] payload[];
  m47_item head;

  constraint c_beats { beats inside {[1:8]}; payload.size() == beats; }

  `m47_object_utils(m47_burst)

  function new(string name = "m47_burst");
    super.new(name);
  endfunction

  `m47_fields_begin(m47_burst)
    `m47_field_int(beats, `M47_F_ALL)
    `m47_field_array_int(payload, `M47_F_ALL | `M47_F_HEX)
    `m47_field_object(head, `M47_F_ALL)
  `m47_fields_end
endclass

// A parameterised item: its width comes from the specialisation.
class m47_wide_item #(int W = 64) extends m47_object;
  typedef m47_wide_item #(W) this_t;
  rand bit [W-1:0] word;

  `m47_object_param_utils(this_t)

  function new(string name = "wide");
    super.new(name);
  endfunction

  `m47_fields_begin(m47_wide_item #(W))
    `m47_field_int(word, `M47_F_ALL | `M47_F_HEX)
  `m47_fields_end
endclass

`endif
