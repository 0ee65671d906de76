library ieee;
use ieee.std_logic_1164.all;
use work.bus_pkg.all;

entity split_top is
  generic (BASE : nat_vec := (2, 3, 3));
  port (
    hdr    : in  std_logic_vector(15 downto 0);
    body_w : in  std_logic_vector(2 * 8 - 1 downto 0);
    sel_h  : in  natural range 0 to 2;
    sel_b  : in  natural range 0 to 2;
    f_h    : out std_logic_vector(7 downto 0);
    f_b    : out std_logic_vector(5 downto 0)
  );
end entity;

architecture rtl of split_top is
  constant HDR_FIELDS : nat_vec(1 to 3) := (4, 8, 4);
begin
  u_hdr : entity work.field_split generic map (FIELDS => HDR_FIELDS)
    port map (packed => hdr, sel => sel_h, field => f_h);
  u_body : entity work.field_split generic map (FIELDS => scaled(BASE, 2), SIGNED_FIELDS => true)
    port map (packed => body_w, sel => sel_b, field => f_b);
end architecture;
