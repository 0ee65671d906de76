library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

-- Splits a packed word into fields of the widths given and zero-extends each to the widest.
entity field_split is
  generic (FIELDS : nat_vec := (3, 5, 8); SIGNED_FIELDS : boolean := false);
  port (
    packed : in  std_logic_vector(total(FIELDS) - 1 downto 0);
    sel    : in  natural range 0 to FIELDS'length - 1;
    field  : out std_logic_vector(widest(FIELDS) - 1 downto 0)
  );
end entity;

architecture rtl of field_split is
  type word_array is array (FIELDS'range) of std_logic_vector(widest(FIELDS) - 1 downto 0);
  signal words : word_array;
begin
  split : for i in FIELDS'range generate
    constant LOW : natural := offset(FIELDS, i);
  begin
    ext_s : if SIGNED_FIELDS generate
      words(i) <= std_logic_vector(resize(signed(packed(LOW + FIELDS(i) - 1 downto LOW)), widest(FIELDS)));
    end generate;
    ext_u : if not SIGNED_FIELDS generate
      words(i) <= std_logic_vector(resize(unsigned(packed(LOW + FIELDS(i) - 1 downto LOW)), widest(FIELDS)));
    end generate;
  end generate;
  field <= words(FIELDS'low + sel);
end architecture;
