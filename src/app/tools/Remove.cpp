#include "app/tools/Remove.h"

#include "app/Main.h"
#include "stage/display/Container.h"
#include "stage/display/Picture.h"
#include "stage/raster/Raster.h"

Remove::Remove(Main* root, std::unique_ptr<stage::Clip> button)
    : Tools(root, named(std::move(button), kNumber)) {}

// Back to the picture as it was loaded, without asking: both layers from the first history
// entries, the history cut to them, the turn and the zoom undone.
void Remove::exe() {
  Tools::exe();
  Main* m = mc;
  if (!m || !m->parent_sp || !m->bitmap || !m->base_bitmap || m->bd_arr.empty() || m->base_bd_arr.empty()) return;
  auto drawing = stage::Raster::fromImage(m->bd_arr.front().snapshot.restore(m->bd_pixels), true);
  auto photo = stage::Raster::fromImage(m->base_bd_arr.front().snapshot.restore(m->base_bd_pixels), true);
  if (!drawing || !photo) return;
  m->bitmap->setRaster(drawing);
  m->base_bitmap->setRaster(photo);
  m->bd_arr.resize(1);
  m->base_bd_arr.resize(1);
  m->bd_cnt = 0;
  m->save_bd_cnt = 0;
  for (stage::Node* layer : {static_cast<stage::Node*>(m->base_bitmap), static_cast<stage::Node*>(m->bitmap)}) {
    layer->setScaleX(1);
    layer->setScaleY(1);
    layer->setRotation(0);
    layer->setPosition(0, 0);
  }
  m->rotation_angle = 0;
  m->parent_sp->setScaleX(1);
  m->parent_sp->setScaleY(1);
  m->parent_sp->setRotation(0);
  m->parent_sp->setPosition(360 - m->loader_width / 2, 640 - m->loader_height / 2);
}
